// Asks the keyring store one thing and says how it went, never the secret itself:
//   keyring_probe write KEY SECRET | read KEY EXPECTED | remove KEY
// KEYRING_PROBE_WAIT_MS, when set, is how long it waits for the keyring's answer.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "platform/qt/keychain_secret_store.h"

namespace {

const char* Said(dialtally::SecretResult result) {
    switch (result) {
        case dialtally::SecretResult::Done:
            return "done";
        case dialtally::SecretResult::NotFound:
            return "not-found";
        case dialtally::SecretResult::NoKeyring:
            break;
    }
    return "no-keyring";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QByteArray wait = qgetenv("KEYRING_PROBE_WAIT_MS");
    dialtally::KeychainSecretStore store(
        "Dialtally test", wait.isEmpty() ? dialtally::kKeyringAnswerWithin
                                         : std::chrono::milliseconds(wait.toLongLong()));
    const auto is = [&](const char* command, int words) {
        return argc == words + 2 && std::strcmp(argv[1], command) == 0;
    };
    if (is("write", 2)) {
        std::puts(Said(store.Write(argv[2], argv[3])));
    } else if (is("read", 2)) {
        std::string secret;
        const auto result = store.Read(argv[2], secret);
        std::puts(result != dialtally::SecretResult::Done ? Said(result)
                  : secret == argv[3]                     ? "same"
                                                          : "different");
    } else if (is("remove", 1)) {
        std::puts(Said(store.Remove(argv[2])));
    } else {
        std::fputs("usage: keyring_probe write KEY SECRET | read KEY EXPECTED | remove KEY\n",
                   stderr);
        return 2;
    }
    return 0;
}
