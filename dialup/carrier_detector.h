#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_hooks.h"
#include "core/settings_model.h"
#include "core/setup_table.h"
#include "dialup/connection_control.h"
#include "dialup/launch_display.h"
#include "platform/diagnostics.h"
#include "platform/modem_status.h"
#include "platform/serial_port.h"

namespace dialtally {

inline constexpr int kHangUpStatusRequests = 5001;
inline constexpr std::string_view kNotConnected = "Not Connected";

// Whether the meter is on line: the dial-up connection that the connect dialog made, when there
// is one; otherwise, for a setup that dials an entry, that entry's connection in the dial-up
// service, whoever made it; otherwise the carrier line of the modem on the chosen serial port.
// It owns the connection handle and the connection's speed text, and the Launch button follows
// the handle: every way that ends the connection gives "Launch" back.
class CarrierDetector final : public CarrierSource {
  public:
    // How the modem's lines are read: CarrierMode 0 and 1.
    struct ModemLines {
        ModemStatusReader& port;
        ModemStatusReader& serialTable;
    };

    CarrierDetector(SettingsModel& settings, const SetupTable& setups,
                    const std::array<SerialPort, kSerialPortCount>& ports, ModemLines lines,
                    ConnectionControl& connections, const ConnectDialogState& connectDialog,
                    Diagnostics& diagnostics = NoDiagnostics());

    bool CarrierPresent(int portIndex) override;
    bool HasConnection() const override { return connection_ != kNoConnection; }
    void HangUpConnection() override;
    bool ConnectDialogActive() const override { return connectDialog_.ConnectDialogActive(); }

    // The connect dialog's call or connection; kNoConnection when there is none.
    ConnectionHandle Connection() const { return connection_; }
    void SetConnection(ConnectionHandle handle, std::string speedText);
    // Told "no connection" whenever the handle is cleared.
    void ShowConnectionOn(LaunchDisplay& display) { display_ = &display; }
    // The network interface of the link that is the carrier now; empty when there is none or
    // the service does not know it.
    std::string ConnectionInterface();
    // What the connection reported of its speed, "Not Connected" without one.
    const std::string& ConnectSpeedText() const { return speedText_; }

  private:
    bool ModemCarrier(int portIndex);
    // The current setup's dial-up entry; empty when it launches a program.
    std::string DialledEntry() const;
    void ClearConnection();
    bool Noted(bool carrier, const char* source);

    SettingsModel& model_;
    const GeneralSettings& settings_;
    const SetupTable& setups_;
    std::array<SerialPort, kSerialPortCount> ports_;
    ModemLines lines_;
    ConnectionControl& connections_;
    const ConnectDialogState& connectDialog_;
    ConnectionHandle connection_ = kNoConnection;
    std::string speedText_{kNotConnected};
    // A status request that fails leaves the last state here, and that state decides.
    ConnectionStatus status_;
    LaunchDisplay* display_ = nullptr;
    Diagnostics& diagnostics_;
    std::optional<bool> lastCarrier_;  // what the diagnostic log last said
};

}  // namespace dialtally
