#pragma once

#include <cstdint>
#include <string>

#include "dialup/ras_result.h"

namespace dialtally {

// A dial-up connection of the remote-access service; 0 is none.
using ConnectionHandle = uint64_t;
inline constexpr ConnectionHandle kNoConnection = 0;

struct ConnectionStatus {
    DialState state = DialState::None;  // Connected while the connection is up
    DialError error = DialError::None;  // why a call failed or a connection ended
    std::string speed;                  // the modem's connect report, empty when it gave none
    std::string interfaceName;          // the network interface of the link, empty until known
};

// A dial-up entry's connection as the service sees it, whoever started it: the meter, the
// desktop's network menu, nmcli or pon.
struct EntryLink {
    bool up = false;
    std::string interfaceName;  // empty when not up or not known
};

// Whether the connect dialog is dialling or waiting to redial: while it is, a connection and
// a lost carrier are its business.
class ConnectDialogState {
  public:
    virtual ~ConnectDialogState() = default;
    virtual bool ConnectDialogActive() const = 0;
};

// What watching and ending a connection needs of the remote-access service.
class ConnectionControl {
  public:
    virtual ~ConnectionControl() = default;
    // The status while the service holds the connection, a dropped one included; an error once
    // it has been hung up and is gone.
    virtual RasResult<ConnectionStatus> GetConnectStatus(ConnectionHandle handle) = 0;
    // Starts ending the connection; AlreadyDisconnecting while an earlier hang-up winds it down.
    virtual DialError HangUp(ConnectionHandle handle) = 0;
    // Whether `entry` is connected now, by whomever. Asked once a tick: answered from what the
    // service already knows, never by waiting on a peer.
    virtual EntryLink EntryConnection(const std::string& entry) = 0;
};

}  // namespace dialtally
