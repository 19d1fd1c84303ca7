#include "dialup/remote_access_factory.h"

#include <strings.h>

#include "dialup/pppd_remote_access.h"
#include "dialup/simulated_remote_access.h"

namespace dialtally {

std::unique_ptr<RemoteAccess> MakeRemoteAccess(const GeneralSettings& settings) {
    if (::strcasecmp(settings.RemoteAccess.c_str(), "simulated") == 0) {
        return std::make_unique<SimulatedRemoteAccess>(settings.SimulatedModem);
    }
    return std::make_unique<PppdRemoteAccess>(PppdPaths{settings.PppdPath, settings.PppdPeers});
}

}  // namespace dialtally
