#include "platform/qt/child_ends.h"

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

namespace dialtally {

namespace {

void ReapInBackground(pid_t pid) {
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the ended program stays a zombie until we end.
    }
}

}  // namespace

struct ChildEnds::Child {
    ProcessIdentity process;
    int pidfd = -1;
    std::unique_ptr<QSocketNotifier> notifier;

    Child(const ProcessIdentity& child, int fd)
        : process(child),
          pidfd(fd),
          notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {}
    ~Child() {
        notifier.reset();
        ::close(pidfd);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
};

ChildEnds::ChildEnds() = default;

ChildEnds::~ChildEnds() {
    // Those still running go on: they end as they would, reaped without telling anyone.
    for (const auto& child : children_) {
        ReapInBackground(static_cast<pid_t>(child->process.pid));
    }
}

void ChildEnds::Watch(const ProcessIdentity& child) {
    const auto pid = static_cast<pid_t>(child.pid);
    // By system call: the C library of Debian 12 declares pidfd_open without C linkage.
    const int pidfd = QAbstractEventDispatcher::instance() != nullptr
                          ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))
                          : -1;
    if (pidfd < 0) {
        ReapInBackground(pid);
        return;
    }
    auto watched = std::make_unique<Child>(child, pidfd);
    const Child* key = watched.get();
    QObject::connect(watched->notifier.get(), &QSocketNotifier::activated, watched->notifier.get(),
                     [this, key] { Reap(key); });
    children_.push_back(std::move(watched));
}

void ChildEnds::AddListener(ProcessEndListener& listener) {
    listeners_.push_back(&listener);
}

void ChildEnds::RemoveListener(ProcessEndListener& listener) {
    std::erase(listeners_, &listener);
}

void ChildEnds::Reap(const Child* ended) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [ended](const auto& child) { return child.get() == ended; });
    if (found == children_.end()) {
        return;
    }
    pid_t reaped = 0;
    do {
        reaped = ::waitpid(static_cast<pid_t>(ended->process.pid), nullptr, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    // Nothing to wait for (ECHILD) means that it has ended and someone else reaped it.
    if (reaped == 0) {
        return;
    }
    std::unique_ptr<Child> child = std::move(*found);
    children_.erase(found);
    // Its notifier is delivering this very signal: it goes once that is done.
    child->notifier->setEnabled(false);
    child->notifier.release()->deleteLater();
    const ProcessIdentity process = child->process;
    child.reset();
    // By index: a listener that another one removes meanwhile is not told.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i]->ProcessEnded(process);
    }
}

}  // namespace dialtally
