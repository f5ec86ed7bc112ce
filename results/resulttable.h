#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QuestionnaireData;

// The weight of an item of rank n: rank 1 (most important) weighs 6,
// rank 6 weighs 1, and an unranked item (rank 0) weighs 7.
int RankToWeight(int n);

// The result table for a participant's name:
//   G,S,MD,PD,TP,EF,FR,AC,M,P,T,E,F,A,SUM,WWL
//   NoName,A,80,20,65,40,55,30,5,1,6,4,3,2,1195,56.90
// one row per task in use: R when UseReheasal is 1, then A up to TaskCount
// (D at most, the last task the questionnaire holds). SUM is the sum of
// score x weight over the six items, WWL is SUM / 21 with two decimals;
// numbers are always written with a "." so that the row keeps its 16 fields.
// A name holding a comma, a double quotation mark or a line break is written
// as one quoted CSV field, for the same reason.
QStringList BuildResultLines(const QString &name, const QuestionnaireData &data);

// The bytes of the results file: every line followed by CR LF, encoded in
// Windows code page 932, each character that code page cannot hold written
// as a single "?". No byte-order mark.
QByteArray EncodeResultsFile(const QStringList &lines);

// Writes the results file at path, replacing any file there only once the
// new content is completely on disk: a failure leaves an existing file as it
// was. Throws ProgramError with the text
//   ファイル "<full path>" を作成できません。<the system's reason>
// when the file cannot be written.
void WriteResultsFile(const QString &path, const QStringList &lines);
