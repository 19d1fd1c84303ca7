#pragma once

#include <QString>

#include "platform/secret_store.h"

namespace dialtally {

// The Secret Service keyring through QtKeychain, every secret under the program's name. Each
// call waits for the keyring's answer in an event loop of its own, so a keyring that asks the
// user to unlock it keeps the windows alive meanwhile.
class KeychainSecretStore final : public SecretStore {
  public:
    explicit KeychainSecretStore(QString service = "Dialtally") : service_(std::move(service)) {}

    SecretResult Read(const std::string& key, std::string& secret) override;
    SecretResult Write(const std::string& key, const std::string& secret) override;
    SecretResult Remove(const std::string& key) override;

  private:
    QString service_;
};

}  // namespace dialtally
