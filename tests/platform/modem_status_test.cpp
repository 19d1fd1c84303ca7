// The modem-status readers on files and pseudo-terminals; never on a real serial port.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "config/guarded_read.h"
#include "platform/qt/device_modem_status.h"
#include "platform/qt/serial_table_modem_status.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

constexpr const char* kTable =
    "serinfo:1.0 driver revision:\n"
    "0: uart:16550A port:000003F8 irq:4 tx:0 rx:0 RTS|CTS|DTR|DSR|CD\n"
    "1: uart:16550A port:000002F8 irq:3 tx:10 rx:20 fe:1 RTS|DTR|RI\n"
    "2: uart:unknown port:000003E8 irq:4\n"
    "3: uart:16550A mmio:0xFE000000 irq:9 tx:0 rx:0 CTS|CD\n";

SerialPort PortAt(int32_t base) {
    return {base + 6, "/nonexistent/serial"};
}

TEST(SerialTableModemStatus, TheLineOfThePortsBaseGivesItsBits) {
    TempDir dir;
    WriteFile(dir.path() / "serial", kTable);
    SerialTableModemStatus table(dir.path() / "serial");
    const struct {
        int32_t base;
        std::optional<uint8_t> status;
    } cases[] = {
        {0x3F8, kClearToSendBit | kDataSetReadyBit | kCarrierDetectBit},
        {0x2F8, kRingIndicatorBit},
        {0x3E8, 0},
        {0x2E8, std::nullopt},  // not in the table
        {0xFE000000 - 0x100000000LL, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(table.ReadModemStatus(PortAt(c.base)), c.status);
    }
    EXPECT_EQ(SerialTableModemStatus(dir.path() / "missing").ReadModemStatus(PortAt(0x3F8)),
              std::nullopt);
}

TEST(SerialTableModemStatus, AnyBlanksSeparateTheWordsAndTheLastLineNeedsNoLineEnd) {
    TempDir dir;
    WriteFile(dir.path() / "serial",
              "serinfo:1.0\r\n0:\tuart:16550A  port:000003F8\virq:4 CTS|CD\r\n"
              "1: port:000002F8\fDSR");
    SerialTableModemStatus table(dir.path() / "serial");
    EXPECT_EQ(table.ReadModemStatus(PortAt(0x3F8)), kClearToSendBit | kCarrierDetectBit);
    EXPECT_EQ(table.ReadModemStatus(PortAt(0x2F8)), kDataSetReadyBit);
}

TEST(SerialTableModemStatus, ATableThatIsNoRegularFileGivesNoStatusAndIsReportedOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);  // nobody writes to it
    WriteFile(dir.path() / "huge", std::string(kSerialTableLimit + 1, ' ') + kTable);
    for (const auto& file :
         {dir.path() / "fifo", std::filesystem::path("/dev/zero"), dir.path() / "huge"}) {
        SCOPED_TRACE(file.string());
        std::vector<std::string> reports;
        SerialTableModemStatus table(file, [&](const std::string& m) { reports.push_back(m); });
        EXPECT_EQ(table.ReadModemStatus(PortAt(0x3F8)), std::nullopt);
        EXPECT_EQ(table.ReadModemStatus(PortAt(0x3F8)), std::nullopt);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].starts_with("Cannot read " + file.string() + ": ")) << reports[0];
    }
}

size_t OpenDescriptors() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

TEST(DeviceModemStatus, WhatIsNoSerialPortGivesNoStatusAndStaysClosed) {
    TempDir dir;
    WriteFile(dir.path() / "plain-file", "not a tty\n");
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string pty = ::ptsname(master);

    DeviceModemStatus lines;
    const size_t before = OpenDescriptors();
    for (const std::string& device :
         {(dir.path() / "missing").string(), (dir.path() / "plain-file").string(), pty}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(lines.ReadModemStatus({0x3F8 + 6, device}), std::nullopt);
    }
    EXPECT_EQ(OpenDescriptors(), before);
    ::close(master);
}

}  // namespace
}  // namespace dialtally
