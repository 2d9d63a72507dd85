/*
 * Sends one notification over the session bus and turns the service's signals into this object's
 * own. Send first connects the two signals once, then asks the service's capabilities to decide on
 * escaping, then calls Notify and keeps the id it returns. The slots forward only signals carrying
 * that id, since the service broadcasts them for every notification on the desktop.
 */
#include "platform/Notification.h"

#include "BuildConfig.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace Platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer within this time is taken as absent.
constexpr int kCallTimeoutMs = 10000;
} // namespace

CDesktopNotification::CDesktopNotification(QObject* parent)
    : QObject(parent)
{
}

CDesktopNotification::~CDesktopNotification() = default;

QString CDesktopNotification::BodyFor(const QString& body, bool markup)
{
    // The joke's text is never markup: a service that reads markup gets
    // it escaped, so that '<' or '&' in a joke shows as typed.
    return markup ? body.toHtmlEscaped() : body;
}

bool CDesktopNotification::Send(const QString& summary, const QString& body, QString& error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        error = QStringLiteral("pas de bus de session D-Bus");
        return false;
    }
    // Listen before sending: the answer to the notification may come at once.
    if (!m_connected) {
        // Connected only once per object, guarded by m_connected: a second connection would
        // deliver each signal twice.
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(OnActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(OnClosed(uint, uint)));
        m_connected = true;
    }

    QDBusMessage capabilities = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                               QStringLiteral("GetCapabilities"));
    // A blocking call that gives up after kCallTimeoutMs; an invalid reply, from a timeout or from
    // no service at all, ends the send.
    const QDBusReply<QStringList> caps = bus.call(capabilities, QDBus::Block, kCallTimeoutMs);
    if (!caps.isValid()) {
        error = QStringLiteral("aucun service de notification ne répond (%1)").arg(caps.error().name());
        return false;
    }
    const bool markup = caps.value().contains(QStringLiteral("body-markup"));

    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QString label = QStringLiteral("Lire la suite");
    // Notify's arguments in the service's order: application name, id to replace (0 asks for a new
    // one), icon, summary, body, actions as key and label pairs, hints, and expiry (-1 leaves it
    // to the service).
    notify << QStringLiteral("QuolibracLite") << uint(0) << QStringLiteral(QL_APP_ID) << summary
           << BodyFor(body, markup)
           << QStringList{QString::fromLatin1(kReadAction), label, QString::fromLatin1(kDefaultAction), label}
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral(QL_APP_ID)}}
           << int(-1);
    const QDBusReply<uint> id = bus.call(notify, QDBus::Block, kCallTimeoutMs);
    if (!id.isValid()) {
        error = QStringLiteral("le service de notification a refusé la notification (%1)").arg(id.error().name());
        return false;
    }
    m_id = id.value();
    return true;
}

void CDesktopNotification::OnActionInvoked(uint id, const QString& key)
{
    // An m_id of 0 means no send has succeeded yet, so no notification is matched.
    if (m_id != 0 && id == m_id)
        emit ActionInvoked(key);
}

void CDesktopNotification::OnClosed(uint id, uint /*reason*/)
{
    if (m_id != 0 && id == m_id)
        emit Closed();
}

} // namespace Platform
