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

void DialPasswordKeeper::Queue(Step step) {
    steps_.push_back(std::move(step));
    if (busy_) {
        return;
    }
    busy_ = true;
    Step next = std::move(steps_.front());
    steps_.pop_front();
    next();
}

void DialPasswordKeeper::StepDone() {
    if (!steps_.empty()) {
        Step next = std::move(steps_.front());
        steps_.pop_front();
        next();
        return;
    }
    busy_ = false;
    if (settled_) {
        settled_();
    }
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

uint64_t DialPasswordKeeper::Follow(const std::string& key) {
    followed_.emplace(nextRequest_, key);
    return nextRequest_++;
}

std::string DialPasswordKeeper::Unfollow(uint64_t request) {
    const auto found = followed_.find(request);
    std::string key = std::move(found->second);
    followed_.erase(found);
    return key;
}

std::string DialPasswordKeeper::RememberedThisRun(const std::string& key) const {
    const auto remembered = thisRun_.find(key);
    return remembered != thisRun_.end() ? remembered->second : std::string();
}

void DialPasswordKeeper::Load(std::string_view title, std::string_view entry,
                              std::string_view filePassword, LoadReply reply) {
    const std::string key = DialPasswordKey(title, entry);
    const uint64_t request = Follow(key);
    // A value in the file is the newest: it is only written while no keyring answers.
    if (!filePassword.empty()) {
        Queue([this, key, request, password = scrambler_.Unscramble(filePassword),
               reply = std::move(reply)] {
            keyring_->AskWrite(
                key, password, [this, request, password, reply](const SecretAnswer& written) {
                    Answered(written.result);
                    reply(Unfollow(request), {password, written.result == SecretResult::Done});
                    StepDone();
                });
        });
        return;
    }
    Queue([this, key, request, reply = std::move(reply)] {
        keyring_->AskRead(key, [this, request, reply](const SecretAnswer& read) {
            Answered(read.result);
            const std::string now = Unfollow(request);
            reply(now, {read.result == SecretResult::Done ? read.secret : RememberedThisRun(now),
                        false});
            StepDone();
        });
    });
}

void DialPasswordKeeper::Store(std::string_view title, std::string_view entry,
                               const std::string& password, bool savePassword, StoreReply reply) {
    const std::string key = DialPasswordKey(title, entry);
    const uint64_t request = Follow(key);
    thisRun_.erase(key);
    if (savePassword && !password.empty()) {
        Queue([this, key, request, password, reply = std::move(reply)] {
            keyring_->AskWrite(key, password,
                               [this, request, password, reply](const SecretAnswer& written) {
                                   Answered(written.result);
                                   reply(Unfollow(request), written.result == SecretResult::Done
                                                                ? std::string()
                                                                : scrambler_.Scramble(password));
                                   StepDone();
                               });
        });
        return;
    }
    Queue([this, key, request, password, reply = std::move(reply)] {
        keyring_->AskRemove(key, [this, request, password, reply](const SecretAnswer& removed) {
            Answered(removed.result);
            const std::string now = Unfollow(request);
            if (removed.result == SecretResult::NoKeyring && !password.empty() && !now.empty()) {
                thisRun_[now] = password;
            }
            reply(now, std::string());
            StepDone();
        });
    });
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
    for (auto& [request, key] : followed_) {
        if (key == from) {
            key = to;
        }
    }
    Queue([this, from, to] { MoveRequest(from, to); });
}

void DialPasswordKeeper::MoveRequest(const std::string& from, const std::string& to) {
    keyring_->AskRead(from, [this, from, to](const SecretAnswer& read) {
        Answered(read.result);
        if (read.result != SecretResult::Done) {
            StepDone();
            return;
        }
        keyring_->AskWrite(to, read.secret, [this, from](const SecretAnswer& written) {
            Answered(written.result);
            // Removed only once it is safe under its new key.
            if (written.result != SecretResult::Done) {
                StepDone();
                return;
            }
            keyring_->AskRemove(from, [this](const SecretAnswer& removed) {
                Answered(removed.result);
                StepDone();
            });
        });
    });
}

void DialPasswordKeeper::Forget(std::string_view title, std::string_view entry) {
    const std::string key = DialPasswordKey(title, entry);
    thisRun_.erase(key);
    for (auto& [request, followedKey] : followed_) {
        if (followedKey == key) {
            followedKey.clear();
        }
    }
    Queue([this, key] {
        keyring_->AskRemove(key, [this](const SecretAnswer& removed) {
            Answered(removed.result);
            StepDone();
        });
    });
}

}  // namespace dialtally
