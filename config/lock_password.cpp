#include "config/lock_password.h"

#include <sodium.h>

#include <stdexcept>

namespace dialtally {

namespace {

constexpr size_t kLegacyLimit = 31;

void InitialiseSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("the password hashing library could not start");
    }
}

}  // namespace

bool LockPassword::IsHash(std::string_view stored) {
    return stored.starts_with("$argon2");
}

std::string LockPassword::Hash(std::string_view plain) {
    if (plain.empty()) {
        return {};
    }
    InitialiseSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash the password");
    }
    return hash;
}

std::string LockPassword::FromStored(std::string_view stored, const Scrambler& scrambler) {
    if (stored.empty() || IsHash(stored)) {
        return std::string(stored);
    }
    std::string plain = scrambler.Unscramble(stored);
    if (plain.size() > kLegacyLimit) {
        plain.resize(kLegacyLimit);
    }
    return Hash(plain);
}

bool LockPassword::Matches(std::string_view hash, std::string_view typed) {
    if (hash.empty()) {
        return typed.empty();
    }
    InitialiseSodium();
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace dialtally
