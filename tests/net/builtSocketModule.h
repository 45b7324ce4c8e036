#pragma once

#include <QStringList>

// The socket module that the build made, for the SocketControl of a test or a benchmark.
inline QStringList builtSocketModule()
{
    return {QStringLiteral(KRELLUM_SOCKET_MODULE)};
}
