#pragma once

#include "config/profile_document.h"

namespace dialtally {

// The keys of the configuration file that hold a password: the lock password's hash (or the
// scrambled one of older files) in [GENERAL] and each setup's scrambled dial-up password.
bool HoldsPassword(const ProfileDocument& doc);
// The same document with every such key empty.
ProfileDocument WithoutPasswords(ProfileDocument doc);

}  // namespace dialtally
