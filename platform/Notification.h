// A desktop notification through the freedesktop notification service on the
// session bus: sent once, then its action or its closing reported.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Platform {

class CDesktopNotification : public QObject {
    Q_OBJECT
public:
    // The key of the action that reads the whole joke, and the key the
    // service uses when the notification itself is clicked.
    static constexpr const char* kReadAction = "read";
    static constexpr const char* kDefaultAction = "default";

    explicit CDesktopNotification(QObject* parent = nullptr);
    ~CDesktopNotification() override;

    // Sends the notification: `summary` as its title, `body` as plain text
    // (escaped when the service reads markup), with the action "Lire la
    // suite". Answers false with a French reason in `error` when there is no
    // session bus or no service answers.
    bool Send(const QString& summary, const QString& body, QString& error);

    // The id the service gave the notification (0 before it was sent).
    uint Id() const { return m_id; }

    // The body as sent for a service that reads markup or not.
    static QString BodyFor(const QString& body, bool markup);

signals:
    // The user chose an action of this notification (its key).
    void ActionInvoked(const QString& key);
    // The notification is gone (expired, dismissed, closed).
    void Closed();

private slots:
    void OnActionInvoked(uint id, const QString& key);
    void OnClosed(uint id, uint reason);

private:
    uint m_id = 0;
    bool m_connected = false;
};

} // namespace Platform
