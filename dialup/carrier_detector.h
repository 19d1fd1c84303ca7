#pragma once

#include <array>

#include "config/serial_ports.h"
#include "core/engine_hooks.h"
#include "core/general_settings.h"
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
                    const std::array<SerialPort, kSerialPortCount>& ports)
        : settings_(settings), ports_(ports) {}
    // What it watches and whose connect dialog and speed text the hang-up heeds, once the
    // configuration that chooses them is loaded; before the first tick.
    void Attach(SessionState& session, ModemLines lines, ConnectionControl& connections);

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
    SessionState* session_ = nullptr;
    ModemStatusReader* portLines_ = nullptr;
    ModemStatusReader* serialTable_ = nullptr;
    ConnectionControl* connections_ = nullptr;
    ConnectionHandle connection_ = kNoConnection;
    // A status request that fails leaves the last state here, and that state decides.
    ConnectionStatus status_;
};

}  // namespace dialtally
