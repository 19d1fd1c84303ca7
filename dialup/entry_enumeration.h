#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialup/entry_names.h"
#include "platform/message_boxes.h"

namespace dialtally {

inline constexpr std::string_view kEnumerationErrorCaption = "RAS Error";

// The names of the service's dial-up entries in its order. The records grow once to what the
// service asks for; when the first request fails for another reason the user is told (the
// service's text for the code, cut to 255 characters), a failure of the second is only
// answered.
RasResult<std::vector<std::string>> EnumerateEntries(EntryDirectory& directory,
                                                     MessageBoxes& boxes);

}  // namespace dialtally
