#pragma once

#include <QDBusConnection>
#include <memory>

#include "core/general_settings.h"
#include "dialup/remote_access.h"
#include "platform/diagnostics.h"

namespace dialtally {

// The dial-up service that [LINUX] RemoteAccess names (see ChooseRemoteAccess), NetworkManager
// being looked for on `systemBus`.
std::unique_ptr<RemoteAccess> MakeRemoteAccessOn(const QDBusConnection& systemBus,
                                                 const GeneralSettings& settings,
                                                 Diagnostics& diagnostics = NoDiagnostics());
// The same on the machine's system bus, chosen by `settings` as they are now but made, and the
// bus reached, only when the service is first asked for anything.
std::unique_ptr<RemoteAccess> MakeRemoteAccess(const GeneralSettings& settings,
                                               Diagnostics& diagnostics = NoDiagnostics());

}  // namespace dialtally
