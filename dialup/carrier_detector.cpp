#include "dialup/carrier_detector.h"

#include <thread>

#include "dialup/remote_access_codes.h"

namespace dialtally {

CarrierDetector::CarrierDetector(SettingsModel& settings,
                                 const std::array<SerialPort, kSerialPortCount>& ports,
                                 ModemLines lines, ConnectionControl& connections,
                                 const ConnectDialogState& connectDialog, Diagnostics& diagnostics)
    : model_(settings),
      settings_(settings.Settings()),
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
    connection_ = handle;
    speedText_ = std::move(speedText);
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
    connection_ = kNoConnection;
    speedText_ = kNotConnected;
}

}  // namespace dialtally
