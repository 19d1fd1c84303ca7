#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace dialtally::testing {

// A fresh program directory for a started program, so that it never touches the user's own
// configuration.
class TempHome {
  public:
    QString Path() const { return dir_.path(); }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DIALTALLY_HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace dialtally::testing
