/*
 * Plays scripted calls with timers in place of a modem. Dial takes the script's next call and
 * starts its answer timer; when that fires, Answer reports a failure or the states up to
 * Connected, and may start a second timer that drops the line. GetConnectStatus and
 * EntryConnection answer from the status kept with each call. A call stays in the map until
 * HangUp, even when it has failed or dropped.
 */
#include "dialup/simulated_remote_access.h"

#include "dialup/remote_access_codes.h"

namespace dialtally {

RasResult<EntryCount> SimulatedRemoteAccess::ListEntries(std::span<EntryName> records) {
    return FillEntryNames({kSimulatedEntry}, records);
}

RasResult<ConnectionHandle> SimulatedRemoteAccess::Dial(const DialParams& params,
                                                        QObject* receiver) {
    if (params.entryName != kSimulatedEntry) {
        return RasResult<ConnectionHandle>::Failed(DialError::EntryNotFound);
    }
    // The script is read at each dial, so one that cannot be read shows as a device error of the
    // call. Such a dial does not use up a call of the script.
    auto parsed = ParseSimulatedScript(script_);
    if (const std::string* unknown = std::get_if<std::string>(&parsed)) {
        scriptError_ = "the simulated modem's script does not understand \"" + *unknown + "\"";
        return RasResult<ConnectionHandle>::Failed(DialError::DeviceError);
    }
    const auto& calls = std::get<SimulatedScript>(parsed).calls;
    auto call = std::make_unique<Call>();
    // With three calls in the script, four dials take the indices 0, 1, 2 and 2.
    call->script = calls[std::min(callsMade_++, calls.size() - 1)];
    call->dial.receiver = receiver;
    const ConnectionHandle h = nextHandle_++;
    call->answer.setSingleShot(true);
    // The timer belongs to the call and dies with it, so Answer never runs for a handle that was
    // hung up. Even a delay of 0 fires only from the event loop, when the call is already in the
    // map.
    QObject::connect(&call->answer, &QTimer::timeout, &call->answer, [this, h] { Answer(h); });
    call->answer.start(call->script.after);
    call->dial.Report(DialState::ConnectDevice);
    calls_.emplace(h, std::move(call));
    return {DialError::None, h};
}

void SimulatedRemoteAccess::Answer(ConnectionHandle handle) {
    Call& call = *calls_.at(handle);
    const SimulatedCall& script = call.script;
    // A refused logon needs a line first, so it goes on to the Authenticate state and fails there;
    // the other errors end the call while the device is still connecting.
    if (script.error != DialError::None && script.error != DialError::AuthenticationFailure) {
        call.dial.Report(DialState::ConnectDevice, script.error);
        return;
    }
    call.dial.Report(DialState::AllDevicesConnected);
    call.dial.Report(DialState::Authenticate);
    if (script.error != DialError::None) {
        call.dial.Report(DialState::Authenticate, script.error);
        return;
    }
    call.dial.Report(DialState::Authenticated);
    // Set before Connected is reported, so that whoever asks for the status on that report finds
    // the speed and the interface in it.
    call.dial.status.speed = script.speed;
    call.dial.status.interfaceName = script.interfaceName;
    call.dial.Report(DialState::Connected);
    if (script.dropAfter) {
        call.drop.setSingleShot(true);
        // The reference stays good while other calls come and go, because the map holds pointers
        // to the calls, and the timer goes with its own call.
        QObject::connect(&call.drop, &QTimer::timeout, &call.drop, [&call] {
            call.dial.Report(DialState::Disconnected, DialError::RemoteDisconnection);
        });
        call.drop.start(*script.dropAfter);
    }
}

bool SimulatedRemoteAccess::NeedsCredentials(const std::string& entry) {
    // A script it cannot read fails the call with its own error; the credentials are asked for.
    const auto parsed = ParseSimulatedScript(script_);
    const auto* script = std::get_if<SimulatedScript>(&parsed);
    return entry != kSimulatedEntry || script == nullptr || script->needsCredentials;
}

RasResult<ConnectionStatus> SimulatedRemoteAccess::GetConnectStatus(ConnectionHandle handle) {
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return RasResult<ConnectionStatus>::Failed(DialError::InvalidHandle);
    }
    return {DialError::None, found->second->dial.status};
}

DialError SimulatedRemoteAccess::HangUp(ConnectionHandle handle) {
    // Erasing the call destroys both its timers, so no later report comes from them.
    return calls_.erase(handle) != 0 ? DialError::None : DialError::InvalidHandle;
}

EntryLink SimulatedRemoteAccess::EntryConnection(const std::string& entry) {
    EntryLink link;
    if (entry != kSimulatedEntry) {
        return link;
    }
    // The map runs in the order of the handles, so with several calls connected the newest one's
    // interface is given.
    for (const auto& [handle, call] : calls_) {
        if (call->dial.status.state == DialState::Connected) {
            link.up = true;
            link.interfaceName = call->dial.status.interfaceName;
        }
    }
    return link;
}

bool SimulatedRemoteAccess::ErrorString(DialError error, std::string& text) const {
    if (!RemoteAccess::ErrorString(error, text)) {
        return false;
    }
    // The reason goes in before the last character, taken to be the text's full stop. It is kept
    // from the last dial that could not read the script.
    if (error == DialError::DeviceError && !scriptError_.empty()) {
        text.insert(text.size() - 1, " (" + scriptError_ + ")");
    }
    return true;
}

}  // namespace dialtally
