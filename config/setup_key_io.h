#pragma once

#include <string_view>

#include "config/profile_document.h"
#include "core/setup_key_order.h"
#include "platform/wall_clock.h"

namespace dialtally {

// One key of the setup section `section`, read into the setup's records as its row in the key
// table says: a missing key gives the row's default, a weekday array reads every day's key.
// `today` places the day numbers of older files.
void ReadSetupKey(const ProfileDocument& doc, std::string_view section, const SetupKey& key,
                  const LocalTime& today, SetupEntry& setup, DialCredentials& credentials);

// One step of an order of writing, from the setup's own record.
void WriteSetupKey(ProfileDocument& doc, std::string_view section, const SetupKeyAt& at,
                   const SetupEntry& setup, WriteWhen when = WriteWhen::Changed);
// One credential key.
void WriteCredentialKey(ProfileDocument& doc, std::string_view section, const SetupKey& key,
                        const DialCredentials& credentials);

}  // namespace dialtally
