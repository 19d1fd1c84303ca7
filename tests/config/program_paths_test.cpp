#include "config/program_paths.h"

#include <gtest/gtest.h>

#include <map>

#include "config/serial_ports.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

namespace fs = std::filesystem;

EnvironmentLookup Env(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    };
}

TEST(ProgramPaths, ProgramDirectoryByEnvironmentPortableInstallOrDataHome) {
    TempDir dir;
    const fs::path bin = dir.path() / "bin";
    fs::create_directories(bin);
    const fs::path exe = bin / "dialtally";
    WriteFile(exe, "");

    EXPECT_EQ(ResolveProgramPaths(exe, Env({{"DIALTALLY_HOME", "/srv/meter"}})).programDir,
              "/srv/meter");
    EXPECT_EQ(ResolveProgramPaths(exe, Env({{"DIALTALLY_HOME", "meter"}})).programDir,
              fs::current_path() / "meter");
    EXPECT_EQ(ResolveProgramPaths(exe, Env({{"XDG_DATA_HOME", "/x/data"}})).programDir,
              "/x/data/dialtally");
    EXPECT_EQ(ResolveProgramPaths(exe, Env({{"HOME", "/home/u"}})).programDir,
              "/home/u/.local/share/dialtally");

    WriteFile(bin / "dialtally.INI", "");
    const ProgramPaths portable = ResolveProgramPaths(exe, Env({{"HOME", "/home/u"}}));
    EXPECT_EQ(portable.programDir, bin);
    EXPECT_EQ(portable.configFile, bin / "dialtally.INI");
    EXPECT_TRUE(portable.viewer.empty());

    WriteFile(bin / "dialtly", "");
    EXPECT_EQ(ResolveProgramPaths(exe, Env({})).viewer, bin / "dialtly");
}

TEST(ProgramPaths, ProgramDirectoryIsMadePrivate) {
    TempDir dir;
    ProgramPaths paths;
    paths.programDir = dir.path() / "data" / "dialtally";
    ASSERT_TRUE(EnsureProgramDirectory(paths));
    EXPECT_EQ(fs::status(paths.programDir).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(EnsureProgramDirectory(paths));
}

TEST(ProgramPaths, CaptureFileFallbacks) {
    TempDir dir;
    ProgramPaths paths;
    paths.programDir = dir.path() / "meter.d";
    paths.configFile = paths.programDir / "dialtally.INI";
    fs::create_directories(dir.path() / "logs");
    WriteFile(dir.path() / "logs" / "old.txt", "");

    EXPECT_EQ(CaptureFilePath("", paths), paths.programDir / "dialtally.TXT");
    EXPECT_EQ(CaptureFilePath((dir.path() / "logs/old.txt").string(), paths),
              dir.path() / "logs/old.txt");
    EXPECT_EQ(CaptureFilePath((dir.path() / "logs/new.txt").string(), paths),
              dir.path() / "logs/new.txt");
    EXPECT_EQ(CaptureFilePath("/gone/away/CAP.TXT", paths), paths.programDir / "CAP.TXT");
}

TEST(ProgramPaths, CaptureFileNamesFromWindowsAndRelativeNamesStayInTheProgramDirectory) {
    TempDir dir;
    ProgramPaths paths;
    paths.programDir = dir.path() / "meter.d";
    paths.configFile = paths.programDir / "dialtally.INI";
    fs::create_directories(paths.programDir / "logs");
    // Files in the working directory must not attract the capture.
    fs::create_directories(dir.path() / "cwd" / "logs");
    WriteFile(dir.path() / "cwd" / "cap.txt", "");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path() / "cwd");
    const std::pair<std::string, fs::path> cases[] = {
        {"D:\\GONE\\CAP.TXT", paths.programDir / "CAP.TXT"},
        {"c:cap.txt", paths.programDir / "cap.txt"},
        {"C:\\logs\\cap.txt", paths.programDir / "cap.txt"},
        {"logs\\cap.txt", paths.programDir / "logs/cap.txt"},
        {"logs/cap.txt", paths.programDir / "logs/cap.txt"},
        {"cap.txt", paths.programDir / "cap.txt"},
        {"gone\\cap.txt", paths.programDir / "cap.txt"},
        {"D:\\", paths.programDir / "dialtally.TXT"},
        {"..", paths.programDir / "dialtally.TXT"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(CaptureFilePath(name, paths), expected) << name;
    }
    fs::current_path(before);
}

TEST(SerialPorts, BasesAndDevicesFromTheFirstSystemIniFound) {
    TempDir dir;
    const auto ports = ReadSerialPorts({dir.path() / "none"});
    EXPECT_EQ(ports[0].statusRegister, 0x3F8 + 6);
    EXPECT_EQ(ports[3].statusRegister, 0x2E8 + 6);
    EXPECT_EQ(ports[1].device, "/dev/ttyS1");

    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    WriteFile(dir.path() / "a" / "system.ini",
              "[386Enh]\r\nCOM2Base=1000\r\nCOM2Device=/dev/ttyUSB0\r\n");
    WriteFile(dir.path() / "b" / "system.ini", "[386Enh]\nCOM1Base=1\n");
    const auto read = ReadSerialPorts({dir.path() / "none", dir.path() / "a", dir.path() / "b"});
    EXPECT_EQ(read[0].statusRegister, 1016 + 6);
    EXPECT_EQ(read[1].statusRegister, 1006);
    EXPECT_EQ(read[1].device, "/dev/ttyUSB0");
}

}  // namespace
}  // namespace dialtally
