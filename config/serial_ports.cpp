#include "config/serial_ports.h"

#include "config/profile_file.h"

namespace dialtally {

namespace {

ProfileDocument FirstSystemIni(const std::vector<std::filesystem::path>& directories,
                               const std::function<void(const std::string& message)>& report) {
    for (const auto& dir : directories) {
        ProfileFile read = ReadProfileFile(dir / "system.ini", kSystemProfileLimit);
        if (read.status == GuardedRead::Status::Read) {
            return std::move(read.document);
        }
        if (read.status == GuardedRead::Status::Refused) {
            if (report) {
                report(read.error);
            }
            break;
        }
    }
    return {};
}

}  // namespace

std::array<SerialPort, kSerialPortCount> ReadSerialPorts(
    const std::vector<std::filesystem::path>& directories,
    const std::function<void(const std::string& message)>& report) {
    const ProfileDocument doc = FirstSystemIni(directories, report);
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
