#include "dialup/carrier_detector.h"

#include <thread>

#include "dialup/remote_access_codes.h"

namespace dialtally {

CarrierDetector::CarrierDetector(SettingsModel& settings, const SetupTable& setups,
                                 const std::array<SerialPort, kSerialPortCount>& ports,
                                 ModemLines lines, ConnectionControl& connections,
                                 const ConnectDialogState& connectDialog, Diagnostics& diagnostics)
    : model_(settings),
      settings_(settings.Settings()),
      setups_(setups),
      ports_(ports),
      lines_(lines),
      connections_(connections),
      connectDialog_(connectDialog),
      diagnostics_(diagnostics) {}

bool CarrierDetector::Noted(bool carrier, const char* source) {
    if (lastCarrier_ != carrier && diagnostics_.Enabled(DiagnosticTopic::Carrier)) {
        diagnostics_.Write(
            DiagnosticTopic::Carrier,
            std::string(carrier ? "carrier on" : "carrier off") + " (" + source + ")");
    }
    lastCarrier_ = carrier;
    return carrier;
}

void CarrierDetector::SetConnection(ConnectionHandle handle, std::string speedText) {
    const bool cleared = connection_ != kNoConnection && handle == kNoConnection;
    connection_ = handle;
    speedText_ = std::move(speedText);
    // A "Hang Up" left standing would dial again when pressed.
    if (cleared && display_ != nullptr) {
        display_->ShowConnection(false);
    }
}

void CarrierDetector::ClearConnection() {
    SetConnection(kNoConnection, std::string(kNotConnected));
}

std::string CarrierDetector::DialledEntry() const {
    const SetupEntry& setup = setups_.Current();
    return setup.LaunchNormPgm == 0 ? setup.LaunchProgram : std::string();
}

std::string CarrierDetector::ConnectionInterface() {
    if (connection_ != kNoConnection) {
        const RasResult<ConnectionStatus> status = connections_.GetConnectStatus(connection_);
        return status.ok() && status.value.state == DialState::Connected
                   ? status.value.interfaceName
                   : std::string();
    }
    const std::string entry = DialledEntry();
    return entry.empty() ? std::string() : connections_.EntryConnection(entry).interfaceName;
}

bool CarrierDetector::CarrierPresent(int portIndex) {
    model_.FallBackToModemLines();
    if (connection_ != kNoConnection) {
        if (const RasResult<ConnectionStatus> status = connections_.GetConnectStatus(connection_);
            status.ok()) {
            status_ = status.value;
        }
        return Noted(status_.state == DialState::Connected, "the dial-up connection");
    }
    // An entry is on line when its connection is, however it was made; the modem's lines say
    // nothing of it (a virtual machine's serial port reads carrier with nothing attached).
    if (const std::string entry = DialledEntry(); !entry.empty()) {
        return Noted(connections_.EntryConnection(entry).up, "the dial-up entry's connection");
    }
    return Noted(ModemCarrier(portIndex),
                 settings_.CarrierReadingCode() == CarrierReading::ModemLines
                     ? "the modem's lines"
                     : "the serial status table");
}

bool CarrierDetector::ModemCarrier(int portIndex) {
    // A port the Configure sheet does not offer, only possible by editing the file, has no modem.
    if (portIndex < 0 || portIndex >= kSerialPortCount) {
        return false;
    }
    ModemStatusReader* reader = nullptr;
    if (settings_.CarrierReadingCode() == CarrierReading::ModemLines) {
        reader = &lines_.port;
    } else if (settings_.CarrierReadingCode() == CarrierReading::SerialStatusTable) {
        reader = &lines_.serialTable;
    }
    if (reader == nullptr) {
        return false;
    }
    const auto status = reader->ReadModemStatus(ports_[static_cast<size_t>(portIndex)]);
    return status.has_value() && (*status & kCarrierDetectBit) != 0;
}

void CarrierDetector::HangUpConnection() {
    // While the connect dialog is open the connection is its business.
    if (connection_ == kNoConnection || connectDialog_.ConnectDialogActive()) {
        return;
    }
    connections_.HangUp(connection_);
    // Wait for the connection to go, but not for ever: one that stays is forgotten all the same.
    for (int requests = 0; requests < kHangUpStatusRequests; ++requests) {
        const RasResult<ConnectionStatus> status = connections_.GetConnectStatus(connection_);
        if (!status.ok()) {
            break;
        }
        status_ = status.value;
        std::this_thread::yield();
    }
    ClearConnection();
}

}  // namespace dialtally
