#pragma once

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

// Where a setup's dial-up password lives. In the desktop keyring while one answers; a scrambled
// Password key in the configuration file moves into the keyring at its first successful write
// and then leaves the file. Where no keyring answers, the scrambled key remains the fallback
// when the user asked to save the password, and otherwise the password lasts for this run only.
// With "Save Password" off nothing is stored anywhere.
class DialPasswordKeeper {
  public:
    DialPasswordKeeper(SecretStore& keyring, Scrambler scrambler)
        : keyring_(&keyring), scrambler_(scrambler) {}

    // The password when the connect dialog opens. `stored` is the setup's; true in `fileChanged`
    // when its Password moved into the keyring, so that the caller saves the setup.
    std::string Load(std::string_view title, std::string_view entry, DialCredentials& stored,
                     bool& fileChanged);
    // At the connect dialog's closing step; the caller writes `stored` to the file.
    void Store(std::string_view title, std::string_view entry, const std::string& password,
               bool savePassword, DialCredentials& stored);
    // The setup's title or entry has changed: its password follows it to its new key. Without
    // a keyring, a scrambled password in the file moves with the setup on its own.
    void Move(std::string_view oldTitle, std::string_view oldEntry, std::string_view newTitle,
              std::string_view newEntry);
    // The setup is gone, and no other setup has its title and entry: nothing of it is kept.
    void Forget(std::string_view title, std::string_view entry);
    // True once, after a keyring first failed to answer: the user is told then, and only then.
    bool TakeNoKeyringNotice();

  private:
    void Answered(SecretResult result);

    SecretStore* keyring_;
    Scrambler scrambler_;
    std::map<std::string, std::string> thisRun_;
    bool keyringMissing_ = false;
    bool noticeGiven_ = false;
};

}  // namespace dialtally
