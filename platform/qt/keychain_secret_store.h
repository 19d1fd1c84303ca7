#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "platform/secret_store.h"

namespace dialtally {

// How long the Secret Service may stay silent before it counts as no keyring. Only silence is
// bounded: a service that answered and now shows the user a prompt is waited for as long as
// the prompt is up.
inline constexpr std::chrono::milliseconds kKeyringAnswerWithin{10000};

class KeyringRequests;

// The Secret Service keyring through QtKeychain, every secret under the program's name.
//
// One request is out at a time and the others wait their turn, so that the replies come in the
// order of the requests. Each starts with a ping of the Secret Service, bounded by
// `answerWithin`: no service on the bus, or one that does not answer in time, is NoKeyring.
// A service that answered is then asked the request itself without a bound, since its answer
// may wait for the user at an unlock or a new keyring's prompt; the bus library's own timeout
// still ends a call the service never answers. Replies run from the event loop.
//
// A store destroyed with requests out answers each of them NoKeyring, in order, as it goes; an
// answer the keyring gives later is dropped.
class KeychainSecretStore final : public SecretStore {
  public:
    explicit KeychainSecretStore(QString service = "Dialtally",
                                 std::chrono::milliseconds answerWithin = kKeyringAnswerWithin);
    ~KeychainSecretStore() override;
    KeychainSecretStore(const KeychainSecretStore&) = delete;
    KeychainSecretStore& operator=(const KeychainSecretStore&) = delete;

    void AskRead(const std::string& key, SecretReply reply) override;
    void AskWrite(const std::string& key, const std::string& secret, SecretReply reply) override;
    void AskRemove(const std::string& key, SecretReply reply) override;

  private:
    std::shared_ptr<KeyringRequests> requests_;
};

}  // namespace dialtally
