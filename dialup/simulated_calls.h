#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialup/remote_access_codes.h"

namespace dialtally {

// One call of the simulated modem: it fails with `error`, or connects when there is none, `after`
// the dialling began, and a connection drops `dropAfter` it came up, if ever. A connection
// names `interfaceName` as its network interface; none when empty.
struct SimulatedCall {
    DialError error = DialError::None;
    std::chrono::milliseconds after{0};
    std::string speed;
    std::optional<std::chrono::milliseconds> dropAfter;
    std::string interfaceName;
};

// A simulated modem's script: its calls, one for each dial in turn, the last one repeating, and
// whether its entry logs on with a user name and password.
struct SimulatedScript {
    std::vector<SimulatedCall> calls;
    bool needsCredentials = true;
};

// Reads a script of calls separated by ";":
//   busy; noanswer 2; connect 3 28800 drop 60 iface ppp0
// Outcomes are busy, noanswer, nocarrier, nodialtone and authfail, each after an optional number
// of seconds (1 without one), and connect SECONDS [SPEED] [drop SECONDS] [iface NAME], NAME being
// the network interface the connection reports. An item "nocredentials" in place of a call says
// that the entry needs no user name or password, as a mobile-broadband connection does:
// "nocredentials; connect 2".
// The text of the first word not understood when the script cannot be read.
std::variant<SimulatedScript, std::string> ParseSimulatedScript(std::string_view script);

}  // namespace dialtally
