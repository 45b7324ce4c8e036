// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "privateDisplay.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int SecondsToStart = 10;

// Reads the display number Xvfb writes, a line; none when Xvfb ends or waits too long.
std::optional<std::string> readDisplayNumber(int pipe)
{
    std::string number;
    char c = 0;
    pollfd readable{pipe, POLLIN, 0};
    while (poll(&readable, 1, SecondsToStart * 1000) == 1 && read(pipe, &c, 1) == 1 && c != '\n')
        number += c;
    if (number.empty() || c != '\n')
        return std::nullopt;
    return number;
}

} // namespace

PrivateDisplay::PrivateDisplay()
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);   // only the writing end goes to Xvfb
    m_server.emplace(QStringList{QStringLiteral("Xvfb"), QStringLiteral("-displayfd"), QString::number(ends[1]),
                                 QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    close(ends[1]);
    const std::optional<std::string> number = readDisplayNumber(ends[0]);
    close(ends[0]);
    if (!number)
        throw std::runtime_error("Xvfb did not report a display within " + std::to_string(SecondsToStart) + " s");
    m_name = QStringLiteral(":") + QString::fromStdString(*number);
}

PrivateDisplay::~PrivateDisplay()
{
    // SIGTERM lets Xvfb remove its lock file and socket.
    m_server->terminate(std::chrono::seconds(5));
}
