#pragma once

#include <array>

#include "config/general_settings.h"
#include "config/serial_ports.h"
#include "core/engine_hooks.h"
#include "core/session_state.h"
#include "dialup/connection_control.h"
#include "platform/modem_status.h"

namespace dialtally {

inline constexpr int kHangUpStatusRequests = 5001;

// Whether the meter is on line: the dial-up connection that the connect dialog made, when there
// is one, otherwise the carrier line of the modem on the chosen serial port.
class CarrierDetector final : public CarrierSource {
  public:
    // How the modem's lines are read: CarrierMode 0 and 1.
    struct ModemLines {
        ModemStatusReader& port;
        ModemStatusReader& serialTable;
    };

    CarrierDetector(GeneralSettings& settings,
                    const std::array<SerialPort, kSerialPortCount>& ports, ModemLines lines,
                    ConnectionControl& connections);
    // The session whose connect dialog and speed text the hang-up heeds; before the first tick.
    void Attach(SessionState& session) { session_ = &session; }

    bool CarrierPresent(int portIndex) override;
    bool HasConnection() const override { return connection_ != kNoConnection; }
    void HangUpConnection() override;

    // The connect dialog's call or connection; kNoConnection when there is none.
    ConnectionHandle Connection() const { return connection_; }
    void SetConnection(ConnectionHandle handle) { connection_ = handle; }

  private:
    bool ModemCarrier(int portIndex);

    GeneralSettings& settings_;
    std::array<SerialPort, kSerialPortCount> ports_;
    ModemLines lines_;
    ConnectionControl& connections_;
    SessionState* session_ = nullptr;
    ConnectionHandle connection_ = kNoConnection;
    // A status request that fails leaves the last state here, and that state decides.
    ConnectionStatus status_;
};

}  // namespace dialtally
