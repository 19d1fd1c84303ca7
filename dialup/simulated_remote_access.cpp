#include "dialup/simulated_remote_access.h"

#include "dialup/remote_access_codes.h"

namespace dialtally {

uint32_t SimulatedRemoteAccess::ListEntries(std::span<EntryName> records, std::size_t& needed,
                                            std::size_t& count) {
    return FillEntryNames({kSimulatedEntry}, records, needed, count);
}

uint32_t SimulatedRemoteAccess::Dial(const DialParams& params, QObject* receiver,
                                     ConnectionHandle& handle) {
    handle = kNoConnection;
    if (params.entryName != kSimulatedEntry) {
        return ras::kEntryNotFound;
    }
    auto parsed = ParseSimulatedCalls(script_);
    if (const std::string* unknown = std::get_if<std::string>(&parsed)) {
        scriptError_ = "the simulated modem's script does not understand \"" + *unknown + "\"";
        return ras::kDeviceError;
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
    handle = h;
    return ras::kSuccess;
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

uint32_t SimulatedRemoteAccess::GetConnectStatus(ConnectionHandle handle,
                                                 ConnectionStatus& status) {
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return ras::kInvalidHandle;
    }
    status = found->second->dial.status;
    return ras::kSuccess;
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
