// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// Start values for the New game dialog, as given on the command line: each one that is set
// is put into its box as if the player had typed or chosen it, so the dialog's own bounds
// correct what is out of range. A number is the one the dialog's reader finds in the option's
// value (so "&H10" is 16 and "12abc" is 12), written in its shortest decimal form.
struct DialogPresets {
    enum class Mode { Server, Client };

    std::optional<QString> boardSize;
    std::optional<QString> cellsToWin;
    std::optional<QString> obstacles;
    std::optional<QString> style;
    std::optional<bool> playSounds;
    std::optional<QString> player1;
    std::optional<QString> player2;
    std::optional<Mode> mode;   // opens the Remote tab with this option chosen
    std::optional<QString> port;
    std::optional<QString> address;
    std::optional<QString> localName;
};
