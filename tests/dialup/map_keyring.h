#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/secret_store.h"

namespace dialtally::testing {

// A keyring that answers from a map, or does not answer at all. While `holding`, the asking forms
// keep their requests until the test releases them, as a keyring does while its unlock prompt is
// up; a request is answered from the map as it is when it is released.
class MapKeyring final : public SecretStore {
  public:
    void AskRead(const std::string& key, SecretReply reply) override {
        Ask(
            [this, key] {
                SecretAnswer answer;
                answer.result = ReadNow(key, answer.secret);
                return answer;
            },
            std::move(reply));
    }
    void AskWrite(const std::string& key, const std::string& secret, SecretReply reply) override {
        Ask(
            [this, key, secret] {
                return SecretAnswer{WriteNow(key, secret), {}};
            },
            std::move(reply));
    }
    void AskRemove(const std::string& key, SecretReply reply) override {
        Ask([this, key] { return SecretAnswer{RemoveNow(key), {}}; }, std::move(reply));
    }

    SecretResult Read(const std::string& key, std::string& secret) override {
        return ReadNow(key, secret);
    }
    SecretResult Write(const std::string& key, const std::string& secret) override {
        return WriteNow(key, secret);
    }
    SecretResult Remove(const std::string& key) override { return RemoveNow(key); }

    // Answers the oldest request held; false when none is.
    bool ReleaseOne() {
        if (held_.empty()) {
            return false;
        }
        const std::function<void()> answer = std::move(held_.front());
        held_.pop_front();
        answer();
        return true;
    }
    // Answers every request held, those made meanwhile too, and answers at once from then on.
    void ReleaseAll() {
        holding = false;
        while (ReleaseOne()) {
        }
    }
    size_t Held() const { return held_.size(); }

    bool answers = true;
    bool holding = false;
    // What happens before a write is answered: the user at the keyring's prompt, say.
    std::function<void()> beforeWrite;
    std::map<std::string, std::string> secrets;

  private:
    void Ask(std::function<SecretAnswer()> answer, SecretReply reply) {
        auto respond = [answer = std::move(answer), reply = std::move(reply)] { reply(answer()); };
        if (holding || !held_.empty()) {
            held_.push_back(std::move(respond));
        } else {
            respond();
        }
    }
    SecretResult ReadNow(const std::string& key, std::string& secret) const {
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
    SecretResult WriteNow(const std::string& key, const std::string& secret) {
        if (beforeWrite) {
            beforeWrite();
        }
        if (!answers) {
            return SecretResult::NoKeyring;
        }
        secrets[key] = secret;
        return SecretResult::Done;
    }
    SecretResult RemoveNow(const std::string& key) {
        if (!answers) {
            return SecretResult::NoKeyring;
        }
        return secrets.erase(key) != 0 ? SecretResult::Done : SecretResult::NotFound;
    }

    std::deque<std::function<void()>> held_;
};

}  // namespace dialtally::testing
