#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/runtime_directory.h"

namespace dialtally {

// One meter per user. The meter holds a lock in the user's private runtime directory for its
// whole life and listens on a socket beside it; a later start that finds the lock taken hands
// its request to the meter over that socket and ends. Whatever keeps the rule from being checked
// ends the start too: never a second meter because of a doubt. Plain sockets, so that a second
// start needs no display and the program no network library.
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    enum class Request { Close, Restore };
    enum class Claim { First, HandedOver, Refused };

    explicit SingleInstance(std::string directory = RuntimeDirectoryPath());
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Decides, before anything else starts, whether this process is the meter. HandedOver: the
    // running meter has the request. Refused: Refusal() tells the user why and what to do.
    Claim Take(Request request);
    const std::string& Refusal() const { return refusal_; }

    // Once the event loop exists: the requests of later starts arrive as Requested.
    void Serve();

    std::string SocketPath() const;
    std::string LockPath() const;

  signals:
    void Requested(dialtally::SingleInstance::Request request);

  private:
    Claim Refuse(std::string reason);
    Claim Listen();
    Claim HandedOver(Request request);
    void Accept();
    void Read(int connection);
    void Drop(int connection);

    std::string directory_;
    std::string refusal_;
    int lock_ = -1;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> accepting_;
    // What each accepted connection sent so far, until its line is complete.
    std::map<int, std::pair<QSocketNotifier*, std::string>> connections_;
};

}  // namespace dialtally
