/*
 * Chooses the user's runtime directory and checks that it is private. PrepareRuntimeDirectory
 * makes it if need be, then inspects whatever stands at the path; the first check that fails ends
 * it with a message.
 */
#include "platform/qt/runtime_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dialtally {

namespace {

std::string OctalMode(mode_t mode) {
    // The masked mode has at most four octal digits, so eight bytes are enough.
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

std::string RuntimeDirectoryPath() {
    // A relative value is no runtime directory, as the desktop's base-directory rules say.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return runtime;
    }
    return "/tmp/dialtally-" + std::to_string(getuid());
}

std::string PrepareRuntimeDirectory(const std::string& path) {
    const std::string name = "The directory " + path + " ";
    const std::string privateOne =
        ", or set XDG_RUNTIME_DIR to a private directory of your own (mode 0700)";
    // EEXIST is no failure: the checks below decide whether what already stands there will do.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return name + "cannot be made: " + std::strerror(errno) + ". Make it" + privateOne + ".";
    }
    struct stat status {};
    // lstat looks at a link itself; stat would report on its target, and the link test below could
    // not succeed.
    if (::lstat(path.c_str(), &status) != 0) {
        return name + "cannot be read: " + std::strerror(errno) + ". Set XDG_RUNTIME_DIR" +
               " to a private directory of your own (mode 0700).";
    }
    if (S_ISLNK(status.st_mode)) {
        return name + "is a symbolic link, not a directory of your own. Remove the link (rm " +
               path + ")" + privateOne + ".";
    }
    if (!S_ISDIR(status.st_mode)) {
        return name + "is not a directory. Remove it" + privateOne + ".";
    }
    if (status.st_uid != getuid()) {
        return name + "belongs to another user (uid " + std::to_string(status.st_uid) +
               "), who could take this meter's requests. Have it removed (by its owner or root)" +
               privateOne + ".";
    }
    // The mask takes in the setuid, setgid and sticky bits, so 02700 is refused just as 0755 is.
    if ((status.st_mode & 07777) != 0700) {
        return name + "is open to other users (mode " + OctalMode(status.st_mode) +
               "). Make it private (chmod 700 " + path + ").";
    }
    return {};
}

}  // namespace dialtally
