#pragma once

#include <signal.h>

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
