#pragma once

#include <functional>
#include <string_view>

namespace dialtally {

enum class RemoteAccessKind { Pppd, Simulated, NetworkManager };

// The dial-up service that [LINUX] RemoteAccess names, in any case: "simulated",
// "networkmanager", and pppd for any other name. Left empty, it is NetworkManager when
// `networkManagerDials` (asked only then) finds it answering with a dial-up connection, since
// that is where a desktop keeps its mobile and DSL accounts; pppd otherwise.
RemoteAccessKind ChooseRemoteAccess(std::string_view setting,
                                    const std::function<bool()>& networkManagerDials);

}  // namespace dialtally
