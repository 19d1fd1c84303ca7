#include "config/serial_ports.h"

#include "config/profile_document.h"

namespace dialtally {

std::array<SerialPort, kSerialPortCount> ReadSerialPorts(
    const std::vector<std::filesystem::path>& directories) {
    ProfileDocument doc;
    for (const auto& dir : directories) {
        std::error_code error;
        if (std::filesystem::is_regular_file(dir / "system.ini", error)) {
            doc = ProfileDocument::Load(dir / "system.ini");
            break;
        }
    }
    constexpr std::array<int32_t, kSerialPortCount> kBases{1016, 760, 1000, 744};
    std::array<SerialPort, kSerialPortCount> ports;
    for (int i = 0; i < kSerialPortCount; ++i) {
        const std::string n = std::to_string(i + 1);
        ports[static_cast<size_t>(i)] = {
            doc.ReadInt("386Enh", "COM" + n + "Base", kBases[static_cast<size_t>(i)]) + 6,
            doc.ReadText("386Enh", "COM" + n + "Device", "/dev/ttyS" + std::to_string(i), 254)};
    }
    return ports;
}

}  // namespace dialtally
