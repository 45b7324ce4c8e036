#pragma once

#include <QObject>

// The main window's TCP socket, sckMain: one object that listens, accepts and carries
// the one connection, with its events delivered on the user-interface thread.
class SocketControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};
