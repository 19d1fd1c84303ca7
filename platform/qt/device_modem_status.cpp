/*
 * Reads a port's modem lines from its driver with one TIOCMGET and packs four of them into a
 * status byte, answering nullopt when the open or the request fails.
 */
#include "platform/qt/device_modem_status.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace dialtally {

std::optional<uint8_t> DeviceModemStatus::ReadModemStatus(const SerialPort& port) {
    // Non-blocking, so a port without carrier does not wait for one; no controlling terminal.
    const int fd = ::open(port.device.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    int lines = 0;
    const bool read = ::ioctl(fd, TIOCMGET, &lines) == 0;
    ::close(fd);
    if (!read) {
        return std::nullopt;
    }
    // No line raised gives 0, a valid reading unlike nullopt; CTS with CAR gives kClearToSendBit |
    // kCarrierDetectBit.
    uint8_t status = 0;
    status |= (lines & TIOCM_CTS) != 0 ? kClearToSendBit : 0;
    status |= (lines & TIOCM_DSR) != 0 ? kDataSetReadyBit : 0;
    status |= (lines & TIOCM_RNG) != 0 ? kRingIndicatorBit : 0;
    status |= (lines & TIOCM_CAR) != 0 ? kCarrierDetectBit : 0;
    return status;
}

}  // namespace dialtally
