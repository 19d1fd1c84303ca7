#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "platform/secret_store.h"

namespace QKeychain {
class Job;
}

namespace dialtally {

// How long a request waits for the keyring. A keyring that holds its bus name but does not
// answer would otherwise keep the caller waiting for two bus timeouts, close to a minute.
inline constexpr std::chrono::milliseconds kKeyringAnswerWithin{10000};

// The Secret Service keyring through QtKeychain, every secret under the program's name. Each
// call waits for the keyring's answer in an event loop of its own, so a keyring that asks the
// user to unlock it keeps the windows alive meanwhile, but for `answerWithin` at most: a
// request not answered by then counts as no keyring, and so does every later one until that
// request has had its answer.
class KeychainSecretStore final : public SecretStore {
  public:
    explicit KeychainSecretStore(QString service = "Dialtally",
                                 std::chrono::milliseconds answerWithin = kKeyringAnswerWithin)
        : service_(std::move(service)), answerWithin_(answerWithin) {}

    SecretResult Read(const std::string& key, std::string& secret) override;
    SecretResult Write(const std::string& key, const std::string& secret) override;
    SecretResult Remove(const std::string& key) override;

  private:
    SecretResult Run(QKeychain::Job* job, const std::string& key, std::string* secret);

    QString service_;
    std::chrono::milliseconds answerWithin_;
    // Set while a request that outlived its wait is still out.
    std::shared_ptr<bool> unanswered_ = std::make_shared<bool>(false);
};

}  // namespace dialtally
