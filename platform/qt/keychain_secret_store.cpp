#include "platform/qt/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace dialtally {

namespace {

SecretResult ResultOf(QKeychain::Error error) {
    switch (error) {
        case QKeychain::NoError:
            return SecretResult::Done;
        case QKeychain::EntryNotFound:
            return SecretResult::NotFound;
        default:
            return SecretResult::NoKeyring;
    }
}

// What a request was answered, kept apart from the request, which may end after its caller.
struct Answer {
    bool given = false;
    SecretResult result = SecretResult::NoKeyring;
    std::string secret;
};

}  // namespace

// The job deletes itself once answered, however late; QtKeychain's own fallback to a clear-text
// settings file stays off.
SecretResult KeychainSecretStore::Run(QKeychain::Job* job, const std::string& key,
                                      std::string* secret) {
    if (*unanswered_) {
        delete job;
        return SecretResult::NoKeyring;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [answer, unanswered = unanswered_, waiting](QKeychain::Job* done) {
                         answer->given = true;
                         *unanswered = false;
                         answer->result = ResultOf(done->error());
                         const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
                         if (read != nullptr && answer->result == SecretResult::Done) {
                             answer->secret = read->textData().toStdString();
                         }
                         if (waiting) {
                             waiting->quit();
                         }
                     });
    QTimer::singleShot(answerWithin_, &loop, &QEventLoop::quit);
    job->start();
    if (!answer->given) {
        loop.exec();
    }
    if (!answer->given) {
        *unanswered_ = true;
        return SecretResult::NoKeyring;
    }
    if (secret != nullptr) {
        *secret = answer->secret;
    }
    return answer->result;
}

SecretResult KeychainSecretStore::Read(const std::string& key, std::string& secret) {
    return Run(new QKeychain::ReadPasswordJob(service_), key, &secret);
}

SecretResult KeychainSecretStore::Write(const std::string& key, const std::string& secret) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(QString::fromStdString(secret));
    return Run(job, key, nullptr);
}

SecretResult KeychainSecretStore::Remove(const std::string& key) {
    return Run(new QKeychain::DeletePasswordJob(service_), key, nullptr);
}

}  // namespace dialtally
