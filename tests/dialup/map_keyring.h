#pragma once

#include <map>
#include <string>

#include "platform/secret_store.h"

namespace dialtally::testing {

// A keyring that answers from a map, or does not answer at all.
class MapKeyring final : public SecretStore {
  public:
    SecretResult Read(const std::string& key, std::string& secret) override {
        if (!answers) {
            return SecretResult::NoKeyring;
        }
        const auto found = secrets.find(key);
        if (found == secrets.end()) {
            return SecretResult::NotFound;
        }
        secret = found->second;
        return SecretResult::Done;
    }
    SecretResult Write(const std::string& key, const std::string& secret) override {
        if (!answers) {
            return SecretResult::NoKeyring;
        }
        secrets[key] = secret;
        return SecretResult::Done;
    }
    SecretResult Remove(const std::string& key) override {
        if (!answers) {
            return SecretResult::NoKeyring;
        }
        return secrets.erase(key) != 0 ? SecretResult::Done : SecretResult::NotFound;
    }
    bool answers = true;
    std::map<std::string, std::string> secrets;
};

}  // namespace dialtally::testing
