#pragma once

#include <QString>
#include <QByteArray>

#include <exception>

// An error that ends one event handler: the window that ran the handler shows
// its message in an error box and the program goes on (see uisupport.h).
class ProgramError : public std::exception {
public:
    explicit ProgramError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
