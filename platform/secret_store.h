#pragma once

#include <string>

namespace dialtally {

enum class SecretResult {
    Done,
    NotFound,   // the keyring answered and holds nothing under the key
    NoKeyring,  // no keyring answered, or it refused
};

// The desktop's keyring, for the secrets that must never be in a file in the clear.
class SecretStore {
  public:
    virtual ~SecretStore() = default;
    virtual SecretResult Read(const std::string& key, std::string& secret) = 0;
    virtual SecretResult Write(const std::string& key, const std::string& secret) = 0;
    virtual SecretResult Remove(const std::string& key) = 0;
};

}  // namespace dialtally
