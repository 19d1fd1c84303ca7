#include "dialup/dial_password_keeper.h"

namespace dialtally {

namespace {

void AppendEscaped(std::string& key, std::string_view part) {
    for (char c : part) {
        if (c == '/' || c == '\\') {
            key.push_back('\\');
        }
        key.push_back(c);
    }
}

}  // namespace

std::string DialPasswordKey(std::string_view title, std::string_view entry) {
    std::string key;
    AppendEscaped(key, title);
    key.push_back('/');
    AppendEscaped(key, entry);
    return key;
}

void DialPasswordKeeper::Answered(SecretResult result) {
    if (result == SecretResult::NoKeyring) {
        keyringMissing_ = true;
    }
}

bool DialPasswordKeeper::TakeNoKeyringNotice() {
    if (!keyringMissing_ || noticeGiven_) {
        return false;
    }
    noticeGiven_ = true;
    return true;
}

std::string DialPasswordKeeper::Load(std::string_view title, std::string_view entry,
                                     DialCredentials& stored, bool& fileChanged) {
    fileChanged = false;
    const std::string key = DialPasswordKey(title, entry);
    // A value in the file is the newest: it is only written while no keyring answers.
    if (!stored.Password.empty()) {
        std::string password = scrambler_.Unscramble(stored.Password);
        const SecretResult written = keyring_->Write(key, password);
        Answered(written);
        if (written == SecretResult::Done) {
            stored.Password.clear();
            fileChanged = true;
        }
        return password;
    }
    std::string password;
    const SecretResult read = keyring_->Read(key, password);
    Answered(read);
    if (read == SecretResult::Done) {
        return password;
    }
    const auto remembered = thisRun_.find(key);
    return remembered != thisRun_.end() ? remembered->second : std::string();
}

void DialPasswordKeeper::Store(std::string_view title, std::string_view entry,
                               const std::string& password, bool savePassword,
                               DialCredentials& stored) {
    const std::string key = DialPasswordKey(title, entry);
    thisRun_.erase(key);
    stored.Password.clear();
    if (savePassword && !password.empty()) {
        const SecretResult written = keyring_->Write(key, password);
        Answered(written);
        if (written != SecretResult::Done) {
            stored.Password = scrambler_.Scramble(password);
        }
        return;
    }
    const SecretResult removed = keyring_->Remove(key);
    Answered(removed);
    if (removed == SecretResult::NoKeyring && !password.empty()) {
        thisRun_[key] = password;
    }
}

void DialPasswordKeeper::Move(std::string_view oldTitle, std::string_view oldEntry,
                              std::string_view newTitle, std::string_view newEntry) {
    const std::string from = DialPasswordKey(oldTitle, oldEntry);
    const std::string to = DialPasswordKey(newTitle, newEntry);
    if (from == to) {
        return;
    }
    if (const auto remembered = thisRun_.find(from); remembered != thisRun_.end()) {
        thisRun_[to] = remembered->second;
        thisRun_.erase(from);
    }
    std::string password;
    const SecretResult read = keyring_->Read(from, password);
    Answered(read);
    if (read != SecretResult::Done) {
        return;
    }
    const SecretResult written = keyring_->Write(to, password);
    Answered(written);
    // Removed only once it is safe under its new key.
    if (written == SecretResult::Done) {
        Answered(keyring_->Remove(from));
    }
}

void DialPasswordKeeper::Forget(std::string_view title, std::string_view entry) {
    const std::string key = DialPasswordKey(title, entry);
    thisRun_.erase(key);
    Answered(keyring_->Remove(key));
}

}  // namespace dialtally
