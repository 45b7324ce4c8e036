#include "modNet.h"

#include "modLog.h"
#include "socketControl.h"

#include <QPointer>

namespace modNet {

namespace {
QPointer<SocketControl> socket;
}

void NetInit(SocketControl *control)
{
    socket = control;
    modLog::LogLine(QStringLiteral("** Net module initialised."));
}

void NetStart()
{
}

float NetSeed()
{
    return 0.0f;
}

} // namespace modNet
