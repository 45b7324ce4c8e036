// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/modGame.h"

#include "core/gameHost.h"
#include "core/lineDetection.h"
#include "core/modDefs.h"
#include "core/obstacles.h"
#include "core/styleFileNames.h"

#include <QCoreApplication>

namespace modGame {

namespace {

// CurrentPlayer must be 0 or 1 here; startCounting and NextTurn keep it so.
const PlayerInfo &mover(const State &state)
{
    return state.field.Players[size_t(state.game.CurrentPlayer)];
}

void setUpBoard(State &state, GameHost &host)
{
    host.AttachBoard();
    modDefs::AllocateBoard(state);
    boundObstacleCount(state);
    PlaceObstacles(state, host);
    host.RedrawBoard();
}

void startCounting(State &state)
{
    GameState &game = state.game;
    game.CurrentPlayer = 0;
    game.TurnNumber = 0;
    game.MovesMade = 0;
    game.GameActive = true;
    // Reads the obstacle count after setUpBoard has bounded it: an 8 by 8 board with 12 obstacles
    // leaves 52 squares, and the 52nd mark without a line is a tie.
    game.FreeCells = int16_t(state.settings.BoardHeight * state.settings.BoardWidth - state.settings.ObstacleCount);
}

// Off the board as allocated, or taken.
bool refusesSquare(const State &state, int16_t x, int16_t y)
{
    const BoardArray &board = state.field.Board;
    return !board.contains(x, y) || board(x, y).Occupied;
}

void endWithWin(State &state, GameHost &host, const WinningLine &line)
{
    const QString name = mover(state).Name;
    host.HighlightLine(line);
    state.game.WinLine = line;
    //: A line of the log; %1: the winner's name.
    host.LogLine(QCoreApplication::translate("modGame", "%1 has won the game!").arg(name));
    host.PlayStyleSound(styleFiles::name(styleFiles::Win));
    //: The message box at the end of a game; %1: the winner's name.
    host.ShowResult(QCoreApplication::translate("modGame", "%1 won the game!").arg(name));
    state.game.GameActive = false;
}

void endWithTie(State &state, GameHost &host)
{
    host.PlayStyleSound(styleFiles::name(styleFiles::Lose));
    host.LogLine(QCoreApplication::translate("modGame", "The game ended in a tie."));
    //: The message box at the end of a game that nobody won.
    host.ShowResult(QCoreApplication::translate("modGame", "It's a tie!"));
    state.game.GameActive = false;
}

// The board and the counters, once the connection stands or its wait is over.
void startPlaying(State &state, GameHost &host, const std::function<void()> &whenActive)
{
    setUpBoard(state, host);
    startCounting(state);
    host.LogLine(QCoreApplication::translate("modGame", "** Game is now active."));
    host.UpdateStatus();
    whenActive();
}

// The main window and the connection, once the dialog is accepted. The old board goes with
// the old settings: while the connection is awaited the settings already describe the new
// game, and until its board is allocated there is no board to click on or to paint.
void connectForTheGame(State &state, GameHost &host, std::function<void()> whenActive)
{
    state.field.Board = BoardArray();
    host.ShowMainWindow();
    host.NetStart([&state, &host, whenActive = std::move(whenActive)] { startPlaying(state, host, whenActive); });
}

// The log, the players and the dialog, once no running game stands in the way.
void askForTheSettings(State &state, GameHost &host, std::function<void()> whenActive)
{
    host.LogLine(QCoreApplication::translate("modGame", "** Starting new game..."));
    state.field.Players = {};
    state.game.WinLine.Found = false;
    host.ShowNewGameDialog(
        [&state, &host, whenActive = std::move(whenActive)] { connectForTheGame(state, host, whenActive); });
}

} // namespace

void NewGame(State &state, GameHost &host, std::function<void()> whenActive)
{
    if (state.game.GameActive)
        host.ConfirmEndGame(
            [&state, &host, whenActive = std::move(whenActive)] { askForTheSettings(state, host, whenActive); });
    else
        askForTheSettings(state, host, std::move(whenActive));
}

int16_t PlaceMark(State &state, GameHost &host, const int16_t &x, const int16_t &y)
{
    if (refusesSquare(state, x, y))
        return MarkRefused;
    BoardCell &cell = state.field.Board(x, y);
    cell.Occupied = true;
    ++state.game.MovesMade;
    cell.Owner = uint8_t(state.game.CurrentPlayer);

    // One multi-argument arg(), so a "%1" typed into a name is never substituted.
    //: A line of the log; %1: the player's name; %2, %3: the square's column and row.
    host.LogLine(QCoreApplication::translate("modGame", "%1 clicked cell (%2, %3)")
        .arg(mover(state).Name, QString::number(x), QString::number(y)));
    host.DrawCell(x, y);
    host.RefreshBoard();
    host.PlayStyleSound(styleFiles::name(styleFiles::Mark));

    const WinningLine line = FindLine(state, host, x, y);
    if (line.Found)
        endWithWin(state, host, line);
    else if (state.game.MovesMade == state.game.FreeCells)
        endWithTie(state, host);
    return MarkAccepted;
}

void NextTurn(State &state)
{
    ++state.game.TurnNumber;
    ++state.game.CurrentPlayer;
    // With two players the index runs 0, 1, then 2 exceeds 1 and wraps to 0.
    if (state.game.CurrentPlayer > int16_t(state.field.Players.size() - 1))
        state.game.CurrentPlayer = 0;
}

void chooseSquare(State &state, GameHost &host, int16_t x, int16_t y)
{
    // Without a running game the test stops before PlaceMark, so the board stays untouched.
    if (!state.game.GameActive || PlaceMark(state, host, x, y) == MarkRefused) {
        host.PlayStyleSound(styleFiles::name(styleFiles::No));
        return;
    }
    // A mark that ended the game leaves the winner and the winning turn on show.
    if (state.game.GameActive) {
        NextTurn(state);
        host.UpdateStatus();
    }
}

} // namespace modGame
