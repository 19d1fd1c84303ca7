#pragma once

#include <QSocketNotifier>
#include <filesystem>
#include <map>
#include <memory>

#include "dialup/peer_entries.h"
#include "dialup/pppd_links.h"
#include "dialup/pppd_spawn.h"
#include "dialup/pppd_transcript.h"
#include "dialup/remote_access.h"
#include "platform/diagnostics.h"

namespace dialtally {

struct PppdPaths {
    std::filesystem::path program;  // pppd
    PeerDirectories peers;
    PppdTraces traces;
};

// Dial-up networking by pppd and its connect script: the entries are pppd's peers, a call is a
// pppd of ours reading the entry's file, its steps and its end are read from pppd's log and exit
// status, and hanging up ends our pppd with SIGTERM. A pppd that someone else started for an
// entry (pon, a terminal, a system service) is seen by its traces on the machine.
class PppdRemoteAccess final : public RemoteAccess {
  public:
    explicit PppdRemoteAccess(PppdPaths paths, Diagnostics& diagnostics = NoDiagnostics())
        : paths_(std::move(paths)), diagnostics_(diagnostics) {}
    // Calls still running are ended; nobody would be left to hang them up.
    ~PppdRemoteAccess() override;
    PppdRemoteAccess(const PppdRemoteAccess&) = delete;
    PppdRemoteAccess& operator=(const PppdRemoteAccess&) = delete;

    RasResult<EntryCount> ListEntries(std::span<EntryName> records) override;
    RasResult<ConnectionHandle> Dial(const DialParams& params, QObject* receiver) override;
    RasResult<ConnectionStatus> GetConnectStatus(ConnectionHandle handle) override;
    DialError HangUp(ConnectionHandle handle) override;
    EntryLink EntryConnection(const std::string& entry) override;
    // A device error carries pppd's own words of the last call that failed with one.
    bool ErrorString(DialError error, std::string& text) const override;

  private:
    // A notifier's signal may be what ends its call, so it goes once that has been handled.
    struct NotifierDeleter {
        void operator()(QSocketNotifier* notifier) const;
    };
    using NotifierPtr = std::unique_ptr<QSocketNotifier, NotifierDeleter>;

    struct Call {
        std::string entry;
        PppdChild child;
        DialCall dial;
        PppdTranscript transcript;
        std::string partialLine;
        // Kept out of the diagnostic log, whatever the entry's own options make pppd print.
        std::string password;
        NotifierPtr logNotifier;
        NotifierPtr exitNotifier;
        bool ended = false;
        ~Call();
    };

    void ReadLog(ConnectionHandle handle);
    // Takes the end of the call's pppd, when it has ended.
    void CollectExit(ConnectionHandle handle);

    PppdPaths paths_;
    Diagnostics& diagnostics_;
    std::map<ConnectionHandle, std::unique_ptr<Call>> calls_;
    ConnectionHandle nextHandle_ = 1;
    std::string lastDetail_;
};

}  // namespace dialtally
