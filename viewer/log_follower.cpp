#include "viewer/log_follower.h"

#include <QFileInfo>

#include "log/traffic_file.h"

namespace dialtally {

LogFollower::LogFollower(const std::vector<std::filesystem::path>& files, LogReadHints hints) {
    for (const std::filesystem::path& file : files) {
        books_.push_back(std::make_unique<LogBook>(file, hints));
    }
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &LogFollower::ReadOn);
    const auto changed = [this] {
        if (!settle_.isActive()) {
            settle_.start();
        }
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    Watch();
}

int LogFollower::UnreadableCount() const {
    int count = 0;
    for (const auto& book : books_) {
        count += static_cast<int>(book->Unreadable().size());
    }
    return count;
}

// A file that was replaced or did not exist yet is watched again; the directory tells when
// one is made.
void LogFollower::Watch() {
    for (const auto& book : books_) {
        const QString log = QString::fromStdString(book->File().string());
        const QString dir = QFileInfo(log).absolutePath();
        if (!watcher_.directories().contains(dir)) {
            watcher_.addPath(dir);
        }
        // The traffic line follows its record, so its file is watched too.
        for (const QString& file :
             {log, QString::fromStdString(TrafficFileOf(book->File()).string())}) {
            if (!watcher_.files().contains(file) && QFileInfo::exists(file)) {
                watcher_.addPath(file);
            }
        }
    }
}

void LogFollower::ReadOn() {
    bool changed = false;
    for (const auto& book : books_) {
        changed = book->ReadOn() || changed;
    }
    Watch();
    if (!changed && !rows_.empty()) {
        return;
    }
    std::vector<const LogBook*> books;
    for (const auto& book : books_) {
        books.push_back(book.get());
    }
    rows_ = MakeRows(books);
    emit Changed();
}

}  // namespace dialtally
