#pragma once

#include <functional>
#include <string>

namespace dialtally {

enum class SecretResult {
    Done,
    NotFound,   // the keyring answered and holds nothing under the key
    NoKeyring,  // no keyring answered, or it refused
};

// What the keyring answered a request; `secret` is the one a read found.
struct SecretAnswer {
    SecretResult result = SecretResult::NoKeyring;
    std::string secret;
};
using SecretReply = std::function<void(const SecretAnswer&)>;

// The desktop's keyring, for the secrets that must never be in a file in the clear.
//
// Its requests never wait: each request is answered exactly once, in the order the requests
// were made, possibly before the call returns. A keyring that asks the user first (to unlock it,
// or to create it) is not hurried: its answer comes when the user has answered. NoKeyring means
// that no keyring answered, or that it refused (the user cancelled its prompt). A store that
// goes with requests out answers each of them NoKeyring as it goes. The caller keeps what its
// reply refers to alive, or guards it.
class SecretStore {
  public:
    virtual ~SecretStore() = default;
    virtual void AskRead(const std::string& key, SecretReply reply) = 0;
    virtual void AskWrite(const std::string& key, const std::string& secret, SecretReply reply) = 0;
    virtual void AskRemove(const std::string& key, SecretReply reply) = 0;
};

}  // namespace dialtally
