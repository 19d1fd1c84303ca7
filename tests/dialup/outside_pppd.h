#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialup/pppd_links.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace dialtally::testing {

// The places a test's pppd shows itself in: pid files and interfaces in directories of its own,
// the processes in the real /proc.
inline PppdTraces TracesIn(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "run");
    std::filesystem::create_directories(dir / "net");
    return {dir / "run", dir / "net", "/proc"};
}

// A pppd started outside the meter, as the machine shows it: a real process whose command line
// is pppd's words, its pid file and its interface, down while it negotiates.
class OutsidePppd {
  public:
    OutsidePppd(PppdTraces traces, const std::vector<std::string>& words,
                std::string interface = "ppp0", const std::filesystem::path& cwd = {})
        : traces_(std::move(traces)), interface_(std::move(interface)) {
        std::vector<char*> argv;
        for (const std::string& word : words) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!cwd.empty()) {
            posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        }
        spawnError_ = ::posix_spawn(&pid_, PPPD_LOOKALIKE, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawnError_ != 0) {
            pid_ = -1;
        } else {
            // The kernel lets posix_spawn return before the new program's command line is in
            // place: until it is, /proc shows an empty one and the link would not be found.
            WaitForItsWords(words.empty() ? std::string() : words.front());
        }
        std::filesystem::create_directories(traces_.interfaces / interface_);
        SetLinkUp(false);
        WriteFile(traces_.run / (interface_ + ".pid"), std::to_string(pid_) + "\n");
    }
    ~OutsidePppd() { End(); }
    OutsidePppd(const OutsidePppd&) = delete;
    OutsidePppd& operator=(const OutsidePppd&) = delete;

    // The kernel's flags of a ppp interface before and after pppd brings it up.
    void SetLinkUp(bool up) {
        WriteFile(traces_.interfaces / interface_ / "flags", up ? "0x1091\n" : "0x1090\n");
    }
    // pppd ends: its interface and its pid file go with it.
    void End() {
        if (pid_ <= 0) {
            return;
        }
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        std::filesystem::remove_all(traces_.interfaces / interface_);
        std::filesystem::remove(traces_.run / (interface_ + ".pid"));
    }
    pid_t Pid() const { return pid_; }
    // Whether the process runs with the words it was started with.
    bool Running() const { return pid_ > 0 && shown_; }
    int SpawnError() const { return spawnError_; }

  private:
    void WaitForItsWords(const std::string& first) {
        for (int waited = 0; waited < 10000 && !shown_; waited += 10) {
            std::ifstream cmdline("/proc/" + std::to_string(pid_) + "/cmdline", std::ios::binary);
            std::string shown;
            std::getline(cmdline, shown, '\0');
            shown_ = !shown.empty() && shown == first;
            if (!shown_) {
                ::usleep(10000);
            }
        }
    }

    PppdTraces traces_;
    std::string interface_;
    pid_t pid_ = -1;
    int spawnError_ = 0;
    bool shown_ = false;
};

}  // namespace dialtally::testing
