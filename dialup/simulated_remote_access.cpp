#include "dialup/simulated_remote_access.h"

#include "dialup/remote_access_codes.h"

namespace dialtally {

RasResult<EntryCount> SimulatedRemoteAccess::ListEntries(std::span<EntryName> records) {
    return FillEntryNames({kSimulatedEntry}, records);
}

RasResult<ConnectionHandle> SimulatedRemoteAccess::Dial(const DialParams& params,
                                                        QObject* receiver) {
    if (params.entryName != kSimulatedEntry) {
        return RasResult<ConnectionHandle>::Failed(ras::kEntryNotFound);
    }
    auto parsed = ParseSimulatedCalls(script_);
    if (const std::string* unknown = std::get_if<std::string>(&parsed)) {
        scriptError_ = "the simulated modem's script does not understand \"" + *unknown + "\"";
        return RasResult<ConnectionHandle>::Failed(ras::kDeviceError);
    }
    const auto& calls = std::get<std::vector<SimulatedCall>>(parsed);
    auto call = std::make_unique<Call>();
    call->script = calls[std::min(callsMade_++, calls.size() - 1)];
    call->dial.receiver = receiver;
    const ConnectionHandle h = nextHandle_++;
    call->answer.setSingleShot(true);
    QObject::connect(&call->answer, &QTimer::timeout, &call->answer, [this, h] { Answer(h); });
    call->answer.start(call->script.after);
    call->dial.Report(ras::kConnectDevice, 0);
    calls_.emplace(h, std::move(call));
    return {ras::kSuccess, h};
}

void SimulatedRemoteAccess::Answer(ConnectionHandle handle) {
    Call& call = *calls_.at(handle);
    const SimulatedCall& script = call.script;
    if (script.error != 0 && script.error != ras::kAuthenticationFailure) {
        call.dial.Report(ras::kConnectDevice, script.error);
        return;
    }
    call.dial.Report(ras::kAllDevicesConnected, 0);
    call.dial.Report(ras::kAuthenticate, 0);
    if (script.error != 0) {
        call.dial.Report(ras::kAuthenticate, script.error);
        return;
    }
    call.dial.Report(ras::kAuthenticated, 0);
    call.dial.status.speed = script.speed;
    call.dial.Report(ras::kConnected, 0);
    if (script.dropAfter) {
        call.drop.setSingleShot(true);
        QObject::connect(&call.drop, &QTimer::timeout, &call.drop, [&call] {
            call.dial.Report(ras::kDisconnected, ras::kRemoteDisconnection);
        });
        call.drop.start(*script.dropAfter);
    }
}

RasResult<ConnectionStatus> SimulatedRemoteAccess::GetConnectStatus(ConnectionHandle handle) {
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return RasResult<ConnectionStatus>::Failed(ras::kInvalidHandle);
    }
    return {ras::kSuccess, found->second->dial.status};
}

uint32_t SimulatedRemoteAccess::HangUp(ConnectionHandle handle) {
    return calls_.erase(handle) != 0 ? ras::kSuccess : ras::kInvalidHandle;
}

bool SimulatedRemoteAccess::ErrorString(uint32_t code, std::string& text) const {
    if (!RemoteAccess::ErrorString(code, text)) {
        return false;
    }
    if (code == ras::kDeviceError && !scriptError_.empty()) {
        text.insert(text.size() - 1, " (" + scriptError_ + ")");
    }
    return true;
}

}  // namespace dialtally
