#include "platform/qt/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <deque>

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

enum class Kind { Read, Write, Remove };

struct Request {
    Kind kind;
    std::string key;
    std::string secret;
    SecretReply reply;
};

}  // namespace

// The queue of requests and the one that is out. Jobs and bus calls refer to it weakly: an
// answer that comes after the store has gone finds nothing and is dropped. A QtKeychain job is
// never deleted before it finishes (its backend calls back into it), so one still out when the
// store goes is left to finish and delete itself.
class KeyringRequests final : public std::enable_shared_from_this<KeyringRequests> {
  public:
    KeyringRequests(QString service, std::chrono::milliseconds answerWithin)
        : service_(std::move(service)),
          answerWithin_(answerWithin),
          busName_("dialtally-keyring-" + QString::number(reinterpret_cast<quintptr>(this), 16)) {}
    ~KeyringRequests() { QDBusConnection::disconnectFromBus(busName_); }
    KeyringRequests(const KeyringRequests&) = delete;
    KeyringRequests& operator=(const KeyringRequests&) = delete;

    void Ask(Request request) {
        if (abandoned_) {
            request.reply({SecretResult::NoKeyring, {}});
            return;
        }
        queue_.push_back(std::move(request));
        if (!out_) {
            StartNext();
        }
    }

    void Abandon() {
        abandoned_ = true;
        std::deque<Request> left;
        left.swap(queue_);
        for (Request& request : left) {
            request.reply({SecretResult::NoKeyring, {}});
        }
    }

  private:
    void StartNext() {
        if (queue_.empty() || abandoned_) {
            return;
        }
        out_ = true;
        // Any peer that owns the name answers a ping at once; a keyring waiting for its user
        // answers it too, so the bound never cuts a prompt short.
        const QDBusMessage ping =
            QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                           "org.freedesktop.DBus.Peer", "Ping");
        const QDBusConnection bus = Bus();
        if (!bus.isConnected()) {
            // No pending call would ever finish: the answer still comes from the event loop.
            QMetaObject::invokeMethod(
                &context_,
                [this] {
                    Finish({SecretResult::NoKeyring, {}});
                },
                Qt::QueuedConnection);
            return;
        }
        const QDBusPendingCall call = bus.asyncCall(ping, static_cast<int>(answerWithin_.count()));
        auto* watcher = new QDBusPendingCallWatcher(call, &context_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_, [this, watcher] {
            watcher->deleteLater();
            if (abandoned_) {
                return;
            }
            if (watcher->isError()) {
                Finish({SecretResult::NoKeyring, {}});
            } else {
                StartJob(queue_.front());
            }
        });
    }

    // A connection of the store's own, made at its first request and again after a bus that
    // was not there: the session bus is the one the environment names then, whatever the
    // process's shared connection found before.
    QDBusConnection Bus() const {
        if (!QDBusConnection(busName_).isConnected()) {
            QDBusConnection::disconnectFromBus(busName_);
        }
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, busName_);
    }

    // QtKeychain's own fallback to a clear-text settings file stays off.
    void StartJob(const Request& request) {
        QKeychain::Job* job = nullptr;
        switch (request.kind) {
            case Kind::Read:
                job = new QKeychain::ReadPasswordJob(service_);
                break;
            case Kind::Write: {
                auto* write = new QKeychain::WritePasswordJob(service_);
                write->setTextData(QString::fromStdString(request.secret));
                job = write;
                break;
            }
            case Kind::Remove:
                job = new QKeychain::DeletePasswordJob(service_);
                break;
        }
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(QString::fromStdString(request.key));
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [weak = weak_from_this()](QKeychain::Job* done) {
                             const std::shared_ptr<KeyringRequests> self = weak.lock();
                             if (self == nullptr || self->abandoned_) {
                                 return;
                             }
                             SecretAnswer answer{ResultOf(done->error()), {}};
                             const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
                             if (read != nullptr && answer.result == SecretResult::Done) {
                                 answer.secret = read->textData().toStdString();
                             }
                             self->Finish(answer);
                         });
        job->start();
    }

    // The reply may ask again, or end the store: this object stays until the reply returns.
    void Finish(const SecretAnswer& answer) {
        const std::shared_ptr<KeyringRequests> keep = shared_from_this();
        Request done = std::move(queue_.front());
        queue_.pop_front();
        out_ = false;
        done.reply(answer);
        if (!out_) {
            StartNext();
        }
    }

    const QString service_;
    const std::chrono::milliseconds answerWithin_;
    const QString busName_;
    // The parent of the pings in flight and the context of their answers.
    QObject context_;
    std::deque<Request> queue_;
    bool out_ = false;
    bool abandoned_ = false;
};

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds answerWithin)
    : requests_(std::make_shared<KeyringRequests>(std::move(service), answerWithin)) {}

KeychainSecretStore::~KeychainSecretStore() {
    requests_->Abandon();
}

void KeychainSecretStore::AskRead(const std::string& key, SecretReply reply) {
    requests_->Ask({Kind::Read, key, {}, std::move(reply)});
}

void KeychainSecretStore::AskWrite(const std::string& key, const std::string& secret,
                                   SecretReply reply) {
    requests_->Ask({Kind::Write, key, secret, std::move(reply)});
}

void KeychainSecretStore::AskRemove(const std::string& key, SecretReply reply) {
    requests_->Ask({Kind::Remove, key, {}, std::move(reply)});
}

}  // namespace dialtally
