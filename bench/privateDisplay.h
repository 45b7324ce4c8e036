// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "childProcess.h"

#include <QString>

#include <optional>

// An Xvfb server of this process's own, on the first free display number, which it reports
// through -displayfd once it accepts clients; it ends with this object, or with this process.
class PrivateDisplay {
public:
    // Throws std::runtime_error when Xvfb cannot be started or says nothing in time.
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // ":N", as DISPLAY takes it.
    QString name() const { return m_name; }

private:
    std::optional<ChildProcess> m_server;
    QString m_name;
};
