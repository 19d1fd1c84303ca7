/*
 * Builds the dial-up service that the settings choose: the simulated modem, NetworkManager or
 * pppd. MakeRemoteAccess puts the choice off by giving a wrapper a function that calls
 * MakeRemoteAccessOn at the first request, so the system bus is not reached before then.
 */
#include "dialup/remote_access_factory.h"

#include <utility>

#include "dialup/networkmanager_remote_access.h"
#include "dialup/pppd_remote_access.h"
#include "dialup/remote_access_choice.h"
#include "dialup/remote_access_on_first_use.h"
#include "dialup/simulated_remote_access.h"

namespace dialtally {

std::unique_ptr<RemoteAccess> MakeRemoteAccessOn(const QDBusConnection& systemBus,
                                                 const GeneralSettings& settings,
                                                 Diagnostics& diagnostics) {
    // The question to NetworkManager is passed as a function, so the bus need be asked only when
    // the choice depends on the answer.
    const RemoteAccessKind kind = ChooseRemoteAccess(
        settings.RemoteAccess, [&] { return NetworkManagerRemoteAccess::OffersDialUp(systemBus); });
    switch (kind) {
        case RemoteAccessKind::Simulated:
            return std::make_unique<SimulatedRemoteAccess>(settings.SimulatedModem);
        case RemoteAccessKind::NetworkManager:
            return std::make_unique<NetworkManagerRemoteAccess>(systemBus);
        case RemoteAccessKind::Pppd:
            break;
    }
    // The system's own places for the rest: where `pppd call` reads, and where pppd shows.
    PppdPaths paths;
    paths.program = settings.PppdPath;
    paths.peers.listed = settings.PppdPeers;
    return std::make_unique<PppdRemoteAccess>(std::move(paths), diagnostics);
}

std::unique_ptr<RemoteAccess> MakeRemoteAccess(const GeneralSettings& settings,
                                               Diagnostics& diagnostics) {
    // The settings are copied into the function, so later changes to the caller's do not count.
    // The diagnostics are held by reference and must outlive the returned service.
    return std::make_unique<RemoteAccessOnFirstUse>([settings, &diagnostics] {
        return MakeRemoteAccessOn(QDBusConnection::systemBus(), settings, diagnostics);
    });
}

}  // namespace dialtally
