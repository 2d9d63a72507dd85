#include "platform/Keyring.h"

#include <QEventLoop>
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
