#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dialtally {

// What a call dials with and how the connect dialog goes on after a failure: the setup's user
// name and password, its auto-dial flag, and the dial settings that every setup shares.
struct DialSettings {
    std::string UserName;
    std::string Password;  // plain, in memory only
    int32_t SavePassword = 0;
    int32_t AutoDial = 0;
    int32_t RedialEnable = 0;
    int32_t RedialSecs = 0;
    int32_t NoWinConnDlg = 0;
};

inline constexpr int kCredentialTypedLimit = 32;
inline constexpr int kRedialSecsLimit = 999;

// Where the connect dialog takes its credentials and settings from when it opens, and where its
// closing step leaves them. The auto-dial flag is the caller's: neither loaded nor stored here.
// Neither waits for the keyring: Load answers once, possibly before it returns or long after (the
// user may be answering the keyring's unlock prompt); Store hands the password on and returns.
class DialSettingsStore {
  public:
    using LoadReply = std::function<void(DialSettings)>;
    virtual ~DialSettingsStore() = default;
    virtual void Load(LoadReply reply) = 0;
    virtual void Store(const DialSettings& values) = 0;
};

}  // namespace dialtally
