#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace dialtally {

// SIGTERM, SIGHUP and SIGINT reach the event loop as a signal of this object, so that ending
// the program that way runs the same orderly end as the Exit command. SIGPIPE is ignored
// meanwhile.
class TerminationSignals final : public QObject {
    Q_OBJECT
  public:
    TerminationSignals();
    ~TerminationSignals() override;

  signals:
    void Received(int signalNumber);

  private:
    void Drain();
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace dialtally
