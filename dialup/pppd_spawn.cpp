#include "dialup/pppd_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/spawn_attributes.h"

extern char** environ;

namespace dialtally {

namespace {

// Descriptors above the ones the child is given, so that no dup2 in the child lands on its own
// source, and closed on exec so that only the dup2 copies reach pppd.
constexpr int kFirstPrivateFd = 10;

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

// A pipe whose two ends are above kFirstPrivateFd and close on exec; errno when none could be
// made.
std::variant<std::pair<Fd, Fd>, int> PrivatePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return errno;
    }
    Fd read(ends[0]);
    Fd write(ends[1]);
    Fd highRead(::fcntl(read.Get(), F_DUPFD_CLOEXEC, kFirstPrivateFd));
    Fd highWrite(::fcntl(write.Get(), F_DUPFD_CLOEXEC, kFirstPrivateFd));
    if (highRead.Get() < 0 || highWrite.Get() < 0) {
        return errno;
    }
    return std::pair<Fd, Fd>(std::move(highRead), std::move(highWrite));
}

// pppd's standard streams go to our log pipe, the password comes in on its own descriptor.
void RedirectForPppd(SpawnAttributes& spawn, int logWrite, int passwordRead) {
    posix_spawn_file_actions_t* actions = spawn.Actions();
    posix_spawn_file_actions_addopen(actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions, logWrite, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions, logWrite, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(actions, passwordRead, kPppdPasswordFd);
}

}  // namespace

std::vector<std::string> PppdArguments(const PeerOption& peer, std::string_view userName) {
    return {"pppd",       peer.option,
            peer.value,   "nodetach",
            "logfd",      std::to_string(kPppdLogFd),
            "user",       std::string(userName),
            "passwordfd", std::to_string(kPppdPasswordFd)};
}

std::variant<PppdChild, int> SpawnPppd(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments,
                                       std::string_view password) {
    auto log = PrivatePipe();
    auto secret = PrivatePipe();
    if (const int* error = std::get_if<int>(&log)) {
        return *error;
    }
    if (const int* error = std::get_if<int>(&secret)) {
        return *error;
    }
    auto& [logRead, logWrite] = std::get<0>(log);
    auto& [passwordRead, passwordWrite] = std::get<0>(secret);

    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    SpawnAttributes setup(SpawnAttributes::Detach::ProcessGroup);
    RedirectForPppd(setup, logWrite.Get(), passwordRead.Get());
    pid_t pid = -1;
    const int spawnError = ::posix_spawn(&pid, program.c_str(), setup.Actions(), setup.Attributes(),
                                         argv.data(), environ);
    if (spawnError != 0) {
        return spawnError;
    }
    // A password of a few dozen bytes fits into the pipe at once (never blocking on one that
    // does not); closing our end tells pppd where it ends.
    ::fcntl(passwordWrite.Get(), F_SETFL, O_NONBLOCK);
    ssize_t written = 0;
    while (written < static_cast<ssize_t>(password.size())) {
        const ssize_t n = ::write(passwordWrite.Get(), password.data() + written,
                                  password.size() - static_cast<size_t>(written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        written += n;
    }
    // By system call: the C library of Debian 12 declares pidfd_open without C linkage.
    Fd exitFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (exitFd.Get() < 0) {
        const int error = errno;
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return error;
    }
    ::fcntl(logRead.Get(), F_SETFL, O_NONBLOCK);
    return PppdChild{pid, exitFd.Release(), logRead.Release()};
}

}  // namespace dialtally
