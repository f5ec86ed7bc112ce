/*
 * Builds sound paths in the WAV folder beside the program. It also walks the RIFF chunks of a file
 * to decide whether it holds 8- or 16-bit PCM audio to hand to the player.
 */
#include "explanation/wavefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

QString WavePath(const QString &programFilePath, const QString &fileName)
{
    const QDir programFolder = QFileInfo(programFilePath).absoluteDir();
    QString name = fileName;
    // Names configured on Windows use "\" between folders.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return programFolder.filePath(QStringLiteral("WAV")) + QLatin1Char('/') + name;
}

namespace {
constexpr quint16 FormatPcm = 0x0001;
constexpr quint16 FormatExtensible = 0xFFFE;
}

bool IsPlayableWave(QIODevice &device)
{
    // Bytes 0 to 3 must be RIFF and 8 to 11 WAVE; the RIFF size in between is not read.
    const QByteArray riff = device.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;

    bool formatOk = false;
    for (;;) {
        const QByteArray header = device.read(8);
        if (header.size() != 8)
            return false;
        const QByteArray id = header.left(4);
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (id == "fmt ") {
            if (size < 16)
                return false;
            const QByteArray fmt = device.read(16);
            if (fmt.size() != 16)
                return false;
            const quint16 format = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            // Offsets 8 to 13, byte rate and block align, are not checked.
            const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            formatOk = (format == FormatPcm || format == FormatExtensible) && channels >= 1 && rate > 0
                       && (bits == 8 || bits == 16);
            if (!formatOk)
                return false;
            // Chunks are padded to an even size.
            const qint64 rest = qint64(size) - 16 + (size & 1);
            if (rest > 0 && device.skip(rest) != rest)
                return false;
        } else if (id == "data") {
            // A data chunk is accepted only after an accepted fmt, with a nonzero size and at
            // least one byte left to read.
            return formatOk && size > 0 && device.bytesAvailable() > 0;
        } else {
            // Unknown chunks are skipped with their pad byte; a short skip means the file is cut
            // off.
            const qint64 skip = qint64(size) + (size & 1);
            if (device.skip(skip) != skip)
                return false;
        }
    }
}

bool IsPlayableWave(const QString &path)
{
    QFile file(path);
    // isFile refuses folders and missing paths before any open.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return IsPlayableWave(file);
}
