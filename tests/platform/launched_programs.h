#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace dialtally::testing {

// A program that writes its working directory and its arguments, one a line, to `out` (whole,
// by a rename), and its process id to `out`.pid before that.
inline std::filesystem::path MakeRecorder(const std::filesystem::path& dir, const std::string& name,
                                          const std::filesystem::path& out) {
    const auto program = dir / name;
    std::ofstream(program) << "#!/bin/sh\n"
                           << "echo $$ > '" << out.string() << ".pid'\n"
                           << "{ pwd; for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done; } > '"
                           << out.string() << ".part'\n"
                           << "/bin/mv '" << out.string() << ".part' '" << out.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    return program;
}

// A copy of sleep(1) under `name`, so that its image path is its own.
inline std::filesystem::path MakeSleeper(const std::filesystem::path& dir,
                                         const std::string& name) {
    const auto program = dir / name;
    std::filesystem::copy_file("/bin/sleep", program);
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    return program;
}

// A shell script that starts `sleep 60` in the background, writes that child's id to `out`
// (whole, by a rename) and ends: a program that hands its work to another process.
inline std::filesystem::path MakeForker(const std::filesystem::path& dir, const std::string& name,
                                        const std::filesystem::path& out) {
    const auto program = dir / name;
    std::ofstream(program) << "#!/bin/sh\n"
                           << "/bin/sleep 60 &\n"
                           << "echo $! > '" << out.string() << ".part'\n"
                           << "/bin/mv '" << out.string() << ".part' '" << out.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    return program;
}

// A program that runs until EndWaiter(`stop`) writes a line to the FIFO `stop`, made here.
inline std::filesystem::path MakeWaiter(const std::filesystem::path& dir, const std::string& name,
                                        const std::filesystem::path& stop) {
    ::mkfifo(stop.c_str(), 0600);
    const auto program = dir / name;
    std::ofstream(program) << "#!/bin/sh\n"
                           << "read line < '" << stop.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    return program;
}

// Whether `condition` came true within a few seconds.
// Generous: on a loaded machine a program may take seconds to come up.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

inline std::string WaitForFile(const std::filesystem::path& file) {
    Eventually([&] { return std::filesystem::exists(file); });
    return ReadFile(file);
}

// Ends the program of MakeWaiter once it waits on `stop`; false when it never did.
inline bool EndWaiter(const std::filesystem::path& stop) {
    int fd = -1;
    // Without a reader a FIFO cannot be opened for writing without waiting: until then, again.
    Eventually([&] {
        fd = ::open(stop.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return fd >= 0;
    });
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, "\n", 1) == 1;
    ::close(fd);
    return written;
}

// Processes a test started, killed when it ends.
class StartedProcesses {
  public:
    ~StartedProcesses() {
        for (const int64_t pid : pids_) {
            // Never 0 or less: that would signal a whole process group, or everyone.
            if (pid > 0) {
                ::kill(static_cast<pid_t>(pid), SIGKILL);
            }
        }
    }
    int64_t Keep(int64_t pid) {
        pids_.push_back(pid);
        return pid;
    }

  private:
    std::vector<int64_t> pids_;
};

}  // namespace dialtally::testing
