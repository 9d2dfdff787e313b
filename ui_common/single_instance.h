#pragma once
// One running instance per program and user. The first instance holds a lock
// file and listens on a local socket in a folder only the user may enter (the
// user's runtime folder, else a folder of the user's own in the temporary
// folder); a later start connects, asks the first to come to the front
// (passing its arguments) and exits without showing a window. Without such a
// folder each start runs on its own.

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "shared/local_channel.h"

class QLockFile;
class QSocketNotifier;
class QWidget;

namespace orvane::ui {

inline const QString kRosterpadInstanceName =
    QStringLiteral("{2BE6D96E-827F-4BF9-B33E-8740412CDE96}");
inline const QString kHallshowInstanceName =
    QStringLiteral("{2BE6D96E-827F-4BF9-B33E-8740412CDTuvrel}");

// What the running instance allows the later starts that talk to it.
struct ChannelLimits {
    // A connection that has not sent its whole request by then is dropped.
    int connectionTimeoutMs = 3000;
    // Connections served at once; a further one closes the oldest.
    int maxConnections = 8;
    // How long taking connections rests after taking one failed (this
    // process out of descriptors, most likely).
    int acceptPauseMs = 500;
};

class SingleInstanceGuard : public QObject {
    Q_OBJECT
  public:
    // folder: where the lock and the socket live; empty for the user's runtime folder.
    explicit SingleInstanceGuard(const QString& instanceName, const QString& folder = {},
                                 const ChannelLimits& limits = {}, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True: this is the first instance and shows its window. False: a running
    // instance received the request to come to the front; exit now.
    // A running instance that does not answer within waitMs is taken for dead:
    // this one then becomes the first instance. Without a private folder this
    // instance runs alone (said on stderr) and claim gives true.
    bool claim(const QStringList& arguments = {}, int waitMs = 2000);

    // Empty when no private folder was found.
    QString socketPath() const { return socketPath_; }

    // The connections being read now, and whether taking new ones rests after
    // running out of descriptors.
    int connectionCount() const { return static_cast<int>(connections_.size()); }
    bool acceptPaused() const { return acceptPaused_; }

  signals:
    // A later start asked this instance to come to the front. Each request is
    // delivered once, after its start has been answered, and never while a
    // handler of an earlier request still runs (for example a modal dialog it
    // opened): it waits until that handler returns.
    void activationRequested(const QStringList& arguments);

  private:
    void listen();
    void acceptWaiting();
    void queueRequest(const QStringList& arguments);
    void deliverQueued();

    ChannelLimits limits_;
    QString socketPath_;
    QString folderProblem_;
    std::unique_ptr<QLockFile> lock_;
    local_channel::Socket server_;
    QSocketNotifier* acceptNotifier_ = nullptr;
    std::deque<QObject*> connections_;  // oldest first
    bool acceptPaused_ = false;
    std::deque<QStringList> queued_;
    bool delivering_ = false;
};

// Restores a minimised window and makes it the active one.
void bringToFront(QWidget* window);

}  // namespace orvane::ui
