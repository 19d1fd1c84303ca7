#include "dialup/entry_enumeration.h"

#include <new>
#include <stdexcept>

#include "dialup/remote_access_codes.h"

namespace dialtally {

namespace {
constexpr std::size_t kEnumerationTextLimit = 255;
}  // namespace

RasResult<std::vector<std::string>> EnumerateEntries(EntryDirectory& directory,
                                                     MessageBoxes& boxes) {
    using Result = RasResult<std::vector<std::string>>;
    std::vector<EntryName> records(1);
    RasResult<EntryCount> listed = directory.ListEntries(records);
    if (listed.error == DialError::BufferTooSmall) {
        try {
            records.resize(listed.value.needed);
        } catch (const std::bad_alloc&) {
            return Result::Failed(DialError::NoRoomForEntries);
        } catch (const std::length_error&) {
            return Result::Failed(DialError::NoRoomForEntries);
        }
        listed = directory.ListEntries(records);
        if (!listed.ok()) {
            return Result::Failed(listed.error);
        }
    } else if (!listed.ok()) {
        std::string text;
        if (!directory.ErrorString(listed.error, text)) {
            text = "Undefined RasEnumEntries Error.";
        }
        boxes.Show(kEnumerationErrorCaption, text.substr(0, kEnumerationTextLimit), BoxIcon::Stop);
        return Result::Failed(listed.error);
    }
    Result names;
    names.value.reserve(listed.value.count);
    for (std::size_t i = 0; i < listed.value.count && i < records.size(); ++i) {
        names.value.push_back(std::move(records[i].name));
    }
    return names;
}

}  // namespace dialtally
