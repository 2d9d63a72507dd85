#include "platform/Keyring.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QStringList>
#include <qt6keychain/keychain.h>

namespace Platform {

namespace {

KeyringResult Result(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError: return KeyringResult::Ok;
    case QKeychain::EntryNotFound: return KeyringResult::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return KeyringResult::NoService;
    default: return KeyringResult::Failed;
    }
}

// Whether the session has a keyring to talk to: the secret service (GNOME's
// keyring, KeePassXC, ...) or KDE's wallet, running or startable on demand.
// QtKeychain tells a missing one only as "other error", like any refusal, so
// the program asks the session bus itself.
bool ServiceReachable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList names = {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd5"),
                               QStringLiteral("org.kde.kwalletd6")};
    for (const QString& name : names)
        if (bus.interface()->isServiceRegistered(name))
            return true;
    const QDBusReply<QStringList> startable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    if (startable.isValid())
        for (const QString& name : names)
            if (startable.value().contains(name))
                return true;
    return false;
}

// QtKeychain works asynchronously over D-Bus; the program has no background
// work, so each job is waited for in a local loop, as a modal step.
KeyringResult Run(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    // Never a plain file in place of the keyring.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return Result(job);
}

KeyringResult RealKeyring(KeyringOp op, const QString& account, QString& secret)
{
    if (!ServiceReachable())
        return KeyringResult::NoService;
    const QString service = QString::fromLatin1(kKeyringService);
    switch (op) {
    case KeyringOp::Read: {
        QKeychain::ReadPasswordJob job(service);
        job.setKey(account);
        const KeyringResult result = Run(job);
        if (result == KeyringResult::Ok)
            secret = job.textData();
        return result;
    }
    case KeyringOp::Write: {
        QKeychain::WritePasswordJob job(service);
        job.setKey(account);
        job.setTextData(secret);
        return Run(job);
    }
    case KeyringOp::Delete: {
        QKeychain::DeletePasswordJob job(service);
        job.setKey(account);
        return Run(job);
    }
    }
    return KeyringResult::Failed;
}

} // namespace

KeyringSeam& Keyring()
{
    static KeyringSeam seam(RealKeyring);
    return seam;
}

} // namespace Platform
