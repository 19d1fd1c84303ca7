#pragma once

#include <functional>
#include <memory>

#include "dialup/remote_access.h"

namespace dialtally {

// A dial-up service that is made when it is first asked for anything, not before: choosing one
// may ask NetworkManager on the system bus for its connections and register a secret agent
// with it, which a run that neither dials nor watches a dial-up connection never needs.
class RemoteAccessOnFirstUse final : public RemoteAccess {
  public:
    using Maker = std::function<std::unique_ptr<RemoteAccess>()>;
    explicit RemoteAccessOnFirstUse(Maker make) : make_(std::move(make)) {}

    RasResult<EntryCount> ListEntries(std::span<EntryName> records) override;
    RasResult<ConnectionHandle> Dial(const DialParams& params, QObject* receiver) override;
    RasResult<ConnectionStatus> GetConnectStatus(ConnectionHandle handle) override;
    DialError HangUp(ConnectionHandle handle) override;
    EntryLink EntryConnection(const std::string& entry) override;
    bool NeedsCredentials(const std::string& entry) override;
    bool ErrorString(DialError error, std::string& text) const override;

  private:
    RemoteAccess& Service() const;

    Maker make_;
    // Made by the first call, const ones included: it is what answers them.
    mutable std::unique_ptr<RemoteAccess> service_;
};

}  // namespace dialtally
