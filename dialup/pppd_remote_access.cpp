/*
 * Runs each call as a pppd child process and turns its log and its exit into dial states. Dial
 * files a Call under a new handle; one notifier leads to ReadLog, the other to CollectExit, and
 * both look the handle up again because the call may be gone. A call has two ends, the exit of its
 * process (ended) and the caller's HangUp (hungUp), and leaves the map once both have happened, in
 * either order. lastDetail_ is shared by the calls and holds the latest failure's text.
 */
#include "dialup/pppd_remote_access.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "dialup/remote_access_codes.h"
#include "dialup/remote_access_errors.h"

namespace dialtally {

namespace {

DialError StartError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return DialError::DiallerMissing;
        case EACCES:
        case EPERM:
            return DialError::DiallerNotPermitted;
        // ErrorString adds lastDetail_ to DeviceError, so the system's own text for these errors
        // is still shown.
        default:
            return DialError::DeviceError;
    }
}

}  // namespace

// CollectExit can erase a call from within its notifier's own signal, so the deletion waits for
// the event loop. Disabling comes first, since the descriptor is closed before that deletion
// happens.
void PppdRemoteAccess::NotifierDeleter::operator()(QSocketNotifier* notifier) const {
    notifier->setEnabled(false);
    notifier->deleteLater();
}

PppdRemoteAccess::Call::~Call() {
    // The notifiers let go before the descriptors close; otherwise one could watch a number that
    // the system has given to another file.
    logNotifier.reset();
    exitNotifier.reset();
    ::close(child.logFd);
    ::close(child.exitFd);
}

PppdRemoteAccess::~PppdRemoteAccess() {
    for (const auto& [handle, call] : calls_) {
        // The pid of an ended call has been collected and may belong to another process by now, so
        // it gets no signal.
        if (!call->ended) {
            ::kill(call->child.pid, SIGTERM);
        }
    }
}

RasResult<EntryCount> PppdRemoteAccess::ListEntries(std::span<EntryName> records) {
    return FillEntryNames(ListPeerEntries(paths_.peers.listed), records);
}

RasResult<ConnectionHandle> PppdRemoteAccess::Dial(const DialParams& params, QObject* receiver) {
    // Only a listed entry is handed to pppd, never a path or a word it would read as an option.
    const std::vector<std::string> entries = ListPeerEntries(paths_.peers.listed);
    if (std::find(entries.begin(), entries.end(), params.entryName) == entries.end()) {
        return RasResult<ConnectionHandle>::Failed(DialError::EntryNotFound);
    }
    auto started =
        SpawnPppd(paths_.program,
                  PppdArguments(PeerOptionFor(paths_.peers, params.entryName), params.userName),
                  params.password);
    if (const int* error = std::get_if<int>(&started)) {
        lastDetail_ = std::strerror(*error);
        return RasResult<ConnectionHandle>::Failed(StartError(*error));
    }
    auto call = std::make_unique<Call>();
    call->entry = params.entryName;
    // From here on the Call owns the child's two descriptors and closes them when it is destroyed.
    call->child = std::get<PppdChild>(started);
    call->dial.receiver = receiver;
    call->password = params.password;
    const ConnectionHandle h = nextHandle_++;
    call->logNotifier.reset(new QSocketNotifier(call->child.logFd, QSocketNotifier::Read));
    // The notifier is also the context object, so the connection ends with it. The lambda holds
    // the handle and not the Call, which may be erased earlier.
    QObject::connect(call->logNotifier.get(), &QSocketNotifier::activated, call->logNotifier.get(),
                     [this, h] { ReadLog(h); });
    call->exitNotifier.reset(new QSocketNotifier(call->child.exitFd, QSocketNotifier::Read));
    QObject::connect(call->exitNotifier.get(), &QSocketNotifier::activated,
                     call->exitNotifier.get(), [this, h] { CollectExit(h); });
    call->dial.Report(DialState::ConnectDevice);
    calls_.emplace(h, std::move(call));
    return {DialError::None, h};
}

// Reads until nothing is left, which needs a non-blocking logFd: the last read must fail instead
// of waiting. CollectExit calls this too, to get the rest of the log.
void PppdRemoteAccess::ReadLog(ConnectionHandle handle) {
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return;
    }
    Call& call = *found->second;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(call.child.logFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                // At its end a descriptor stays readable, so the notifier would fire without pause
                // if it were left on.
                call.logNotifier->setEnabled(false);
            }
            break;
        }
        call.partialLine.append(buffer, static_cast<size_t>(n));
        size_t end;
        // A read can stop in the middle of a line. "Conn" followed by "ect\nUsing" gives the line
        // "Connect" and keeps "Using" for the next read.
        while ((end = call.partialLine.find('\n')) != std::string::npos) {
            const std::string line = call.partialLine.substr(0, end);
            call.partialLine.erase(0, end + 1);
            if (diagnostics_.Enabled(DiagnosticTopic::Pppd)) {
                diagnostics_.Write(DiagnosticTopic::Pppd, MaskSecret(line, call.password));
            }
            const auto state = call.transcript.ReadLine(line);
            // Copied after each line, whether or not the state changed. Name and speed are both
            // set before Report, so the status is up to date when the step goes out.
            call.dial.status.interfaceName = call.transcript.InterfaceName();
            if (state) {
                call.dial.status.speed = call.transcript.Speed();
                call.dial.Report(*state);
            }
        }
    }
}

void PppdRemoteAccess::CollectExit(ConnectionHandle handle) {
    const auto found = calls_.find(handle);
    // The notifier and GetConnectStatus both come here. Once ended is set the pid must not be
    // waited for again, as its number may have been reused.
    if (found == calls_.end() || found->second->ended) {
        return;
    }
    Call& call = *found->second;
    int status = 0;
    const pid_t reaped = ::waitpid(call.child.pid, &status, WNOHANG);
    // Zero means that pppd is still running. A failed wait goes on as an end with an unknown exit
    // status.
    if (reaped == 0) {
        return;
    }
    // The last lines can decide the error, so the log is emptied before the transcript is asked.
    // What remains without a newline is then read as a line of its own.
    ReadLog(handle);
    call.transcript.ReadLine(call.partialLine);
    call.ended = true;
    call.logNotifier->setEnabled(false);
    call.exitNotifier->setEnabled(false);
    // The caller asked for this end, so nothing is reported. The reference to the call is dead
    // after the erase.
    if (call.dial.hungUp) {
        calls_.erase(found);
        return;
    }
    // An exit with code 16 gives 16; a pppd killed by a signal gives -1.
    const int exitStatus = reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const DialError error = call.transcript.ErrorAtExit(exitStatus);
    if (error == DialError::DeviceError) {
        lastDetail_ = call.transcript.DetailAtExit(exitStatus);
    }
    // The call stays in the map, so its final status can be asked for until HangUp removes it.
    call.dial.Report(call.transcript.State(), error);
}

RasResult<ConnectionStatus> PppdRemoteAccess::GetConnectStatus(ConnectionHandle handle) {
    // Asked in a loop while a hang-up winds down, so the end is looked for here too.
    CollectExit(handle);
    // Looked up only now, because CollectExit may just have erased the call. InvalidHandle is how
    // a caller sees that a hang-up has finished.
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return RasResult<ConnectionStatus>::Failed(DialError::InvalidHandle);
    }
    return {DialError::None, found->second->dial.status};
}

DialError PppdRemoteAccess::HangUp(ConnectionHandle handle) {
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return DialError::InvalidHandle;
    }
    Call& call = *found->second;
    if (call.dial.hungUp) {
        return DialError::AlreadyDisconnecting;
    }
    call.dial.hungUp = true;
    // The process is already collected and its notifiers are off, so nothing else would remove the
    // call later.
    if (call.ended) {
        calls_.erase(found);
        return DialError::None;
    }
    // pppd ends its connect script or takes the link down, hangs up the modem and exits.
    ::kill(call.child.pid, SIGTERM);
    return DialError::None;
}

bool PppdRemoteAccess::ErrorString(DialError error, std::string& text) const {
    if (!RemoteAccess::ErrorString(error, text)) {
        return false;
    }
    std::string detail;
    if (error == DialError::DiallerMissing || error == DialError::DiallerNotPermitted) {
        detail = paths_.program.string();
    } else if (error == DialError::DeviceError) {
        detail = lastDetail_;
    }
    text = WithErrorDetail(std::move(text), detail);
    return true;
}

EntryLink PppdRemoteAccess::EntryConnection(const std::string& entry) {
    std::vector<pid_t> ours;
    for (const auto& [handle, call] : calls_) {
        const bool live = !call->ended && !call->dial.hungUp;
        // A call of our own that is connected answers from its status, without reading the traces.
        if (live && call->entry == entry && call->dial.status.state == DialState::Connected) {
            return {true, call->dial.status.interfaceName};
        }
        // Ours are known better by their log; one being hung up may keep its link a moment.
        if (!call->ended) {
            ours.push_back(call->child.pid);
        }
    }
    // PppdLinkUp joins the name to the listed directory, so one with a directory part is turned
    // away first.
    if (!IsPlainEntryName(entry)) {
        return {};
    }
    std::string interface = PppdLinkUp(paths_.traces, paths_.peers, entry, ours);
    // Braces evaluate from left to right, so the name is tested before it is moved from.
    return {!interface.empty(), std::move(interface)};
}

}  // namespace dialtally
