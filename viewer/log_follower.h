#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

#include "log/log_book.h"
#include "log/log_table.h"

namespace dialtally {

// The log files the viewer shows, read on as the meter appends to them. A change is read a
// second after it is seen, so a burst of writes is read once and reading never polls.
class LogFollower final : public QObject {
    Q_OBJECT
  public:
    LogFollower(const std::vector<std::filesystem::path>& files, LogReadHints hints);

    const std::vector<LogRow>& Rows() const { return rows_; }
    const std::vector<std::unique_ptr<LogBook>>& Books() const { return books_; }
    int UnreadableCount() const;

    // Reads what is new now; used at the start and after the settle time.
    void ReadOn();

    static constexpr int kSettleMs = 1000;

  signals:
    void Changed();

  private:
    void Watch();

    std::vector<std::unique_ptr<LogBook>> books_;
    std::vector<LogRow> rows_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace dialtally
