// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "boardText.h"
#include "core/modDefs.h"
#include "net/netConnection.h"
#include "recordingHost.h"
#include "ui/frmMain.h"
#include "view/boardSurface.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <functional>

// A mouse button released over the board at a position in its pixels, which may lie between
// two pixels as a high-resolution pointer reports it.
inline void releaseMouseOn(BoardSurface *board, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent release(QEvent::MouseButtonRelease, position, board->mapToGlobal(position), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(board, &release);
}

// The rest of the program as a recorder, but the status the game asks for is shown in the
// main window, as the program shows it; a test may look at the state at each redraw.
class WindowHost : public RecordingHost {
public:
    frmMain *window = nullptr;
    std::function<void()> onRedraw = [] {};

    void UpdateStatus() override
    {
        RecordingHost::UpdateStatus();
        window->UpdateStatus();
    }
    void RedrawBoard() override
    {
        RecordingHost::RedrawBoard();
        onRedraw();
    }
};

// A main window of its own: the state it shows, the host it asks and the network module
// it serves, which listens on the loopback only.
struct MainWindowTable {
    State state;
    WindowHost host;
    NetConnection net{state.settings, ListenAddress::LoopbackOnly};
    frmMain window{state, host, net};

    MainWindowTable() { host.window = &window; }
};

// A running game between Tobrunk and Qel on an empty 8 x 8 board with an obstacle at
// (2, 0), squares 40 pixels wide.
inline void startPlaying(State &state, int16_t cellsToWin = 4)
{
    state.game = GameState{};
    setBoard(state, withMark(emptyBoard(), 2, 0, u'#'));
    state.field.Players[0].Name = QStringLiteral("Tobrunk");
    state.field.Players[1].Name = QStringLiteral("Qel");
    state.settings.CellsToWin = cellsToWin;
    state.metrics.CellSize = 40;
    state.game.GameActive = true;
    state.game.FreeCells = 63;
}
