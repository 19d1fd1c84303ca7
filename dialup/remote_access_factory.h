#pragma once

#include <QDBusConnection>
#include <memory>

#include "core/general_settings.h"
#include "dialup/remote_access.h"

namespace dialtally {

// The dial-up service that [LINUX] RemoteAccess names (see ChooseRemoteAccess); NetworkManager
// is looked for on `systemBus`.
std::unique_ptr<RemoteAccess> MakeRemoteAccess(
    const GeneralSettings& settings,
    const QDBusConnection& systemBus = QDBusConnection::systemBus());

}  // namespace dialtally
