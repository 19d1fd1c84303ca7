// Asks the keyring store one or more things at once, without waiting between them, and says
// how each was answered as the answers come, never the secret itself:
//   keyring_probe REQUEST [, REQUEST ...]
//   REQUEST: write KEY SECRET | read KEY EXPECTED | remove KEY
// Each answer is a line "N WORD", N the request's place from 0; a request answered twice adds a
// line "N twice". From the environment: KEYRING_PROBE_WAIT_MS, how long the keyring may stay
// silent; KEYRING_PROBE_DROP_AFTER_MS, when to destroy the store, answered or not;
// KEYRING_PROBE_LINGER_MS, how long the probe goes on after the last answer (200 ms), so that a
// second answer, or a late one from the keyring, would show.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/keychain_secret_store.h"

namespace {

using dialtally::SecretAnswer;
using dialtally::SecretResult;

const char* Said(SecretResult result) {
    switch (result) {
        case SecretResult::Done:
            return "done";
        case SecretResult::NotFound:
            return "not-found";
        case SecretResult::NoKeyring:
            break;
    }
    return "no-keyring";
}

int Usage() {
    std::fputs(
        "usage: keyring_probe REQUEST [, REQUEST ...]\n"
        "  REQUEST: write KEY SECRET | read KEY EXPECTED | remove KEY\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QByteArray wait = qgetenv("KEYRING_PROBE_WAIT_MS");
    auto store = std::make_unique<dialtally::KeychainSecretStore>(
        "Dialtally test", wait.isEmpty() ? dialtally::kKeyringAnswerWithin
                                         : std::chrono::milliseconds(wait.toLongLong()));
    const int linger = qEnvironmentVariableIsSet("KEYRING_PROBE_LINGER_MS")
                           ? qEnvironmentVariableIntValue("KEYRING_PROBE_LINGER_MS")
                           : 200;
    std::vector<std::vector<std::string>> requests(1);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], ",") == 0) {
            requests.emplace_back();
        } else {
            requests.back().emplace_back(argv[i]);
        }
    }
    for (const std::vector<std::string>& words : requests) {
        const bool known = (words.size() == 3 && (words[0] == "write" || words[0] == "read")) ||
                           (words.size() == 2 && words[0] == "remove");
        if (!known) {
            return Usage();
        }
    }
    std::vector<int> answered(requests.size(), 0);
    std::size_t unanswered = requests.size();
    for (std::size_t place = 0; place < requests.size(); ++place) {
        const std::vector<std::string>& words = requests[place];
        const bool read = words[0] == "read";
        auto reply = [&, place, read, expected = words.back()](const SecretAnswer& answer) {
            const bool first = answered[place]++ == 0;
            const char* word = !first ? "twice"
                               : read && answer.result == SecretResult::Done
                                   ? (answer.secret == expected ? "same" : "different")
                                   : Said(answer.result);
            std::printf("%zu %s\n", place, word);
            std::fflush(stdout);
            if (first && --unanswered == 0) {
                QTimer::singleShot(linger, &application, &QCoreApplication::quit);
            }
        };
        if (words[0] == "write") {
            store->AskWrite(words[1], words[2], reply);
        } else if (read) {
            store->AskRead(words[1], reply);
        } else {
            store->AskRemove(words[1], reply);
        }
    }
    if (qEnvironmentVariableIsSet("KEYRING_PROBE_DROP_AFTER_MS")) {
        QTimer::singleShot(qEnvironmentVariableIntValue("KEYRING_PROBE_DROP_AFTER_MS"),
                           &application, [&store] { store.reset(); });
    }
    return application.exec();
}
