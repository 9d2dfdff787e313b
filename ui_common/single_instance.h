#pragma once
// One running instance per program and user. The first instance holds a lock
// file and listens on a local socket in the user's runtime folder (user-only
// access); a later start connects, asks the first to come to the front
// (passing its arguments) and exits without showing a window.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "shared/local_channel.h"

class QLockFile;
class QWidget;

namespace orvane::ui {

inline const QString kRosterpadInstanceName = QStringLiteral("{2BE6D96E-827F-4BF9-B33E-8740412CDE96}");
inline const QString kHallshowInstanceName = QStringLiteral("{2BE6D96E-827F-4BF9-B33E-8740412CDTuvrel}");

class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the socket live; empty for the user's runtime folder.
    explicit SingleInstanceGuard(const QString& instanceName, const QString& folder = {},
                                 QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True: this is the first instance and shows its window. False: a running
    // instance received the request to come to the front; exit now.
    // A running instance that does not answer within waitMs is taken for dead:
    // this one then becomes the first instance.
    bool claim(const QStringList& arguments = {}, int waitMs = 2000);

    QString socketPath() const { return socketPath_; }

signals:
    // A later start asked this instance to come to the front.
    void activationRequested(const QStringList& arguments);

private:
    void listen();
    void acceptWaiting();

    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    local_channel::Socket server_;
};

// Restores a minimised window and makes it the active one.
void bringToFront(QWidget* window);

}  // namespace orvane::ui
