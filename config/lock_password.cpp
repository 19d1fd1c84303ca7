#include "config/lock_password.h"

#include <sodium.h>

#include <optional>
#include <stdexcept>

#include "platform/shared_library.h"

namespace dialtally {

namespace {

constexpr size_t kLegacyLimit = 31;

// The hashing library, opened at the first hash or check: most runs have no lock password to
// hash or check, and so never map it.
struct Sodium {
    SharedLibrary library;
    decltype(&crypto_pwhash_str) hash = nullptr;
    decltype(&crypto_pwhash_str_verify) verify = nullptr;
};

std::optional<Sodium> OpenSodium() {
    Sodium sodium;
    decltype(&sodium_init) initialise = nullptr;
    if (sodium.library.Open(DIALTALLY_SODIUM_SONAME) &&
        sodium.library.Find(initialise, "sodium_init") &&
        sodium.library.Find(sodium.hash, "crypto_pwhash_str") &&
        sodium.library.Find(sodium.verify, "crypto_pwhash_str_verify") && initialise() >= 0) {
        return sodium;
    }
    return std::nullopt;
}

const Sodium& ReadySodium() {
    static const std::optional<Sodium> sodium = OpenSodium();
    if (!sodium) {
        throw std::runtime_error("the password hashing library could not start");
    }
    return *sodium;
}

}  // namespace

bool LockPassword::IsHash(std::string_view stored) {
    return stored.starts_with("$argon2");
}

std::string LockPassword::Hash(std::string_view plain) {
    if (plain.empty()) {
        return {};
    }
    const Sodium& sodium = ReadySodium();
    char hash[crypto_pwhash_STRBYTES];
    if (sodium.hash(hash, plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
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
    const Sodium& sodium = ReadySodium();
    const std::string terminated(hash);
    return sodium.verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace dialtally
