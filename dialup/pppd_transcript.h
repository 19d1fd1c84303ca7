#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialup/remote_access_codes.h"

namespace dialtally {

// What pppd and its connect script (chat) say during one call, read line by line: how far the
// call has come, why it failed or ended, and the modem's connect report.
class PppdTranscript {
  public:
    // The connection state this line moves the call to, if it moves it.
    std::optional<DialState> ReadLine(std::string_view line);
    // The error of a call that pppd ended with `exitStatus` without being asked to.
    DialError ErrorAtExit(int exitStatus) const;

    DialState State() const { return state_; }
    bool Connected() const { return state_ == DialState::Connected; }
    // pppd's own words behind a DialError::DeviceError, once ErrorAtExit has given that error.
    std::string DetailAtExit(int exitStatus) const;
    const std::string& Speed() const { return speed_; }
    // The network interface pppd has for the link, empty until it has said which.
    const std::string& InterfaceName() const { return interfaceName_; }

  private:
    void NoteFailure(DialError error, std::string_view detail = {});
    void ReadChatLine(std::string_view line);
    void ReadInterfaceLine(std::string_view line);

    DialState state_ = DialState::ConnectDevice;
    DialError failure_ = DialError::None;
    std::string failureDetail_;
    // The first line of pppd's own since chat last spoke: what went wrong when nothing known did.
    std::string firstOwnLine_;
    bool chatAwaitsConnect_ = false;
    std::string speed_;
    std::string interfaceName_;
};

// `line` with every copy of `secret` masked, for logs that must never hold it.
std::string MaskSecret(std::string line, std::string_view secret);

}  // namespace dialtally
