// SMTP servers for the mail tests: a scripted one that plays a chosen
// conversation, and a real one (aiosmtpd) that records what it receives.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The test's scripted SMTP server (tests/share/smtp_scripted.py) in one of its
// modes, on 127.0.0.1 and a port of its choosing; it ends by itself after
// `lifetime` seconds, and when the object goes.
class ScriptedSmtpServer {
public:
    explicit ScriptedSmtpServer(const QString& mode, int lifetime = 30);
    ~ScriptedSmtpServer();
    ScriptedSmtpServer(const ScriptedSmtpServer&) = delete;
    ScriptedSmtpServer& operator=(const ScriptedSmtpServer&) = delete;
    bool Started() const { return port != 0; }
    quint16 port = 0;
    // Every event so far (each a JSON object with "event" and, for a line,
    // "data"), in order.
    QList<QJsonObject> Events() const;
    // The lines received, as sent (line breaks included).
    QByteArrayList Lines() const;
    int Connections() const;
    // Waits until the server has seen `count` connections closed (the
    // client's side may close before the server writes it down).
    bool WaitClosed(int count, int ms = 5000) const;

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
};

// A real SMTP server: Debian's aiosmtpd (python3 -m aiosmtpd) on 127.0.0.1
// and a free port, with the handler tests/share/smtp_capture.py recording what it
// receives; stopped after `lifetime` seconds at the latest.
class RealSmtpServer {
public:
    explicit RealSmtpServer(int lifetime = 60);
    ~RealSmtpServer();
    RealSmtpServer(const RealSmtpServer&) = delete;
    RealSmtpServer& operator=(const RealSmtpServer&) = delete;
    bool Started() const { return m_started; }
    quint16 port = 0;
    QList<QJsonObject> Events() const;
    // The records of the messages received ("event" == "DATA").
    QList<QJsonObject> Messages() const;
    // Waits for an event of this kind (the server writes asynchronously).
    bool WaitFor(const QString& event, int ms = 5000) const;

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
    bool m_started = false;
};
