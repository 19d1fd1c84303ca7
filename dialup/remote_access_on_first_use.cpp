/*
 * Passes each request on to a real service, which Service() makes with the stored maker on the
 * first request and keeps. Later requests reach the same object, so a handle from Dial is still
 * known to it in GetConnectStatus and HangUp.
 */
#include "dialup/remote_access_on_first_use.h"

namespace dialtally {

RemoteAccess& RemoteAccessOnFirstUse::Service() const {
    // Should the maker throw, service_ stays empty and the next request tries again. The maker
    // must not return null, as the result is used unchecked.
    if (!service_) {
        service_ = make_();
    }
    return *service_;
}

RasResult<EntryCount> RemoteAccessOnFirstUse::ListEntries(std::span<EntryName> records) {
    return Service().ListEntries(records);
}

RasResult<ConnectionHandle> RemoteAccessOnFirstUse::Dial(const DialParams& params,
                                                         QObject* receiver) {
    return Service().Dial(params, receiver);
}

RasResult<ConnectionStatus> RemoteAccessOnFirstUse::GetConnectStatus(ConnectionHandle handle) {
    return Service().GetConnectStatus(handle);
}

DialError RemoteAccessOnFirstUse::HangUp(ConnectionHandle handle) {
    return Service().HangUp(handle);
}

EntryLink RemoteAccessOnFirstUse::EntryConnection(const std::string& entry) {
    return Service().EntryConnection(entry);
}

bool RemoteAccessOnFirstUse::NeedsCredentials(const std::string& entry) {
    return Service().NeedsCredentials(entry);
}

bool RemoteAccessOnFirstUse::ErrorString(DialError error, std::string& text) const {
    return Service().ErrorString(error, text);
}

}  // namespace dialtally
