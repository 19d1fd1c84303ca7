#pragma once

#include <memory>

#include "core/general_settings.h"
#include "dialup/remote_access.h"

namespace dialtally {

// The dial-up service that [LINUX] RemoteAccess names: "simulated" for the simulated modem,
// anything else for pppd.
std::unique_ptr<RemoteAccess> MakeRemoteAccess(const GeneralSettings& settings);

}  // namespace dialtally
