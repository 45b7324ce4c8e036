// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <chrono>

#include <sys/types.h>

// A program started by fork and exec in a process group of its own, which is asked to end
// (SIGTERM) when this process ends. Its standard output goes to this process's standard error.
class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be forked.
    explicit ChildProcess(const QStringList &command);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }

    // Kills the whole group at once and reaps the program.
    void kill();

    // Asks the program to end with SIGTERM and waits for it up to `grace`, then kills it.
    void terminate(std::chrono::milliseconds grace);

private:
    pid_t m_pid = -1;
};
