#include "dialup/remote_access_choice.h"

#include <strings.h>

#include <string>

namespace dialtally {

RemoteAccessKind ChooseRemoteAccess(std::string_view setting,
                                    const std::function<bool()>& networkManagerDials) {
    const std::string name(setting);
    if (::strcasecmp(name.c_str(), "simulated") == 0) {
        return RemoteAccessKind::Simulated;
    }
    if (::strcasecmp(name.c_str(), "networkmanager") == 0) {
        return RemoteAccessKind::NetworkManager;
    }
    if (name.empty() && networkManagerDials()) {
        return RemoteAccessKind::NetworkManager;
    }
    return RemoteAccessKind::Pppd;
}

}  // namespace dialtally
