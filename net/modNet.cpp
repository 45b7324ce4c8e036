/*
 * Forwards the program's network calls to one NetConnection, which is built on the first call and
 * lives until the process exits.
 */
#include "modNet.h"

#include "modDefs.h"
#include "modLog.h"

namespace modNet {

namespace {

NetConnection &module()
{
    static NetConnection connection(modLog::LogLine);
    return connection;
}

} // namespace

void NetInit(SocketControl *socket)
{
    module().NetInit(socket);
}

void bindWindow(const NetConnection::Window &window)
{
    module().bindWindow(window);
}

void NetStart()
{
    module().NetStart(state.settings);
}

float NetSeed()
{
    return 0.0f;
}

} // namespace modNet
