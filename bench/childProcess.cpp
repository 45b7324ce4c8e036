// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "childProcess.h"

#include <QByteArray>

#include <stdexcept>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono;

// Runs in the forked child, where only async-signal-safe calls belong.
[[noreturn]] void becomeProgram(char *const argv[], pid_t parent)
{
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);   // which lets Xvfb remove its lock file and socket
    if (getppid() != parent)   // the parent ended before the line above took effect
        _exit(127);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[0], argv);
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess(const QStringList &command)
{
    // Everything the child needs is made before fork.
    std::vector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("cannot fork for " + arguments.front().toStdString());
    if (m_pid == 0)
        becomeProgram(argv.data(), parent);
    setpgid(m_pid, m_pid);   // also here, so that the group exists whichever runs first
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0)
        kill();
}

void ChildProcess::kill()
{
    ::kill(-m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
}

void ChildProcess::terminate(milliseconds grace)
{
    ::kill(-m_pid, SIGTERM);
    const auto deadline = steady_clock::now() + grace;
    int status = 0;
    while (steady_clock::now() < deadline) {
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    kill();
}
