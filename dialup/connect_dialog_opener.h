#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dialtally {

// How the connect dialog ended for its caller: whether a connection is up, and the auto-dial
// flag as the user left it, which the setup keeps however the dialog ended.
struct ConnectOutcome {
    bool connected = false;
    int32_t autoDial = 0;
};

// Runs the connect dialog modally for the current setup's dial-up entry. `connected` is told at
// the instant the connection is up, at most once and before this returns: what the dialog does
// after that (storing the credentials, telling of a missing keyring) takes nothing off the time
// on line.
class ConnectDialogOpener {
  public:
    virtual ~ConnectDialogOpener() = default;
    virtual ConnectOutcome OpenConnectDialog(const std::string& entry, int32_t autoDial,
                                             std::function<void()> connected) = 0;
};

}  // namespace dialtally
