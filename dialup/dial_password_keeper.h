#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "config/scrambler.h"
#include "core/setup_table.h"
#include "platform/secret_store.h"

namespace dialtally {

// The keyring key of a setup's dial-up password: its title and its entry, so that it moves with
// the setup when setups are renumbered. Each part has its "/" and "\" escaped, so no two setups
// share a key.
std::string DialPasswordKey(std::string_view title, std::string_view entry);

// The password the connect dialog opens with.
struct LoadedPassword {
    std::string password;
    // The file's scrambled Password is in the keyring now: the setup's section drops it.
    bool leftTheFile = false;
};

// Where a setup's dial-up password lives. In the desktop keyring while one answers; a scrambled
// Password key in the configuration file moves into the keyring at its first successful write
// and then leaves the file. Where no keyring answers, the scrambled key remains the fallback
// when the user asked to save the password, and otherwise the password lasts for this run only.
// With "Save Password" off nothing is stored anywhere.
//
// Nothing here waits for the keyring. Requests go to it one at a time in the order they were
// made, so that a password moved to a new key is there before the next request looks for it; each
// reply comes once that request has been answered, possibly before the call returns. A reply
// names the password's key as it is then, since a setup renamed or deleted meanwhile took its
// password along: empty once it was forgotten.
class DialPasswordKeeper {
  public:
    using LoadReply = std::function<void(const std::string& key, const LoadedPassword&)>;
    // The Password the setup's section keeps from now on: empty, or the scrambled fallback.
    using StoreReply = std::function<void(const std::string& key, const std::string& filePassword)>;

    // `settled` is told each time the last request waiting for the keyring has been answered.
    DialPasswordKeeper(SecretStore& keyring, Scrambler scrambler,
                       std::function<void()> settled = {})
        : keyring_(&keyring), scrambler_(scrambler), settled_(std::move(settled)) {}

    // The password when the connect dialog opens; `filePassword` is the setup's stored one.
    void Load(std::string_view title, std::string_view entry, std::string_view filePassword,
              LoadReply reply);
    // At the connect dialog's closing step.
    void Store(std::string_view title, std::string_view entry, const std::string& password,
               bool savePassword, StoreReply reply);
    // The setup's title or entry has changed: its password follows it to its new key. Without
    // a keyring, a scrambled password in the file moves with the setup on its own.
    void Move(std::string_view oldTitle, std::string_view oldEntry, std::string_view newTitle,
              std::string_view newEntry);
    // The setup is gone, and no other setup has its title and entry: nothing of it is kept.
    void Forget(std::string_view title, std::string_view entry);

    // No request is waiting for the keyring, which may be asking the user something meanwhile.
    bool Idle() const { return !busy_ && steps_.empty(); }
    // True once, after a keyring first failed to answer: the user is told then, and only then.
    bool TakeNoKeyringNotice();

  private:
    using Step = std::function<void()>;

    void Queue(Step step);
    void StepDone();
    void Answered(SecretResult result);
    // The key a request was made under, as setups renamed and deleted since have left it.
    uint64_t Follow(const std::string& key);
    std::string Unfollow(uint64_t request);
    std::string RememberedThisRun(const std::string& key) const;
    void MoveRequest(const std::string& from, const std::string& to);

    SecretStore* keyring_;
    Scrambler scrambler_;
    std::function<void()> settled_;
    std::map<std::string, std::string> thisRun_;
    std::deque<Step> steps_;
    bool busy_ = false;
    std::map<uint64_t, std::string> followed_;
    uint64_t nextRequest_ = 0;
    bool keyringMissing_ = false;
    bool noticeGiven_ = false;
};

}  // namespace dialtally
