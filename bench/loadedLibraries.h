// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <sys/types.h>

// The shared objects a running process has mapped, libraries and plugins alike, by path
// and sorted, as /proc/PID/maps lists them.
QStringList loadedLibraries(pid_t pid);
