#include "platform/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace dialtally {

namespace {

// Runs the job to its end; QtKeychain's own fallback to a clear-text settings file stays off.
SecretResult Run(QKeychain::Job& job, const std::string& key) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(QString::fromStdString(key));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    switch (job.error()) {
        case QKeychain::NoError:
            return SecretResult::Done;
        case QKeychain::EntryNotFound:
            return SecretResult::NotFound;
        default:
            return SecretResult::NoKeyring;
    }
}

}  // namespace

SecretResult KeychainSecretStore::Read(const std::string& key, std::string& secret) {
    QKeychain::ReadPasswordJob job(service_);
    const SecretResult result = Run(job, key);
    if (result == SecretResult::Done) {
        secret = job.textData().toStdString();
    }
    return result;
}

SecretResult KeychainSecretStore::Write(const std::string& key, const std::string& secret) {
    QKeychain::WritePasswordJob job(service_);
    job.setTextData(QString::fromStdString(secret));
    return Run(job, key);
}

SecretResult KeychainSecretStore::Remove(const std::string& key) {
    QKeychain::DeletePasswordJob job(service_);
    return Run(job, key);
}

}  // namespace dialtally
