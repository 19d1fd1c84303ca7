/*
 * Looks for a session bus in the environment and marks the address unusable when there is none.
 * EnvironmentForPrograms leaves out exactly the entry that KeepToTheSessionBus sets, so
 * kNoBusEntry and the setenv call must stay in step.
 */
#include "platform/qt/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace dialtally {

extern "C" char** environ;

namespace {

constexpr char kNoBusEntry[] = "DBUS_SESSION_BUS_ADDRESS=disabled:";

bool RuntimeDirectoryHasBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') {
        return false;
    }
    struct stat status {};
    const std::string socket = std::string(runtime) + "/bus";
    // stat follows links, so a link to a socket counts as a bus too.
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

bool KeepToTheSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((address != nullptr && address[0] != '\0') || RuntimeDirectoryHasBus()) {
        return true;
    }
    // No transport of that name exists: the bus library and GLib's both fail to connect
    // instead of starting a bus.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return false;
}

std::vector<char*> EnvironmentForPrograms() {
    std::vector<char*> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry) != kNoBusEntry) {
            entries.push_back(*entry);
        }
    }
    // The null pointer ends the list, as the exec functions expect.
    entries.push_back(nullptr);
    return entries;
}

}  // namespace dialtally
