#include "modGame.h"

#include "lineDetection.h"
#include "modDefs.h"
#include "obstacles.h"
#include "programHooks.h"

namespace modGame {

namespace {

PlayerInfo &mover()
{
    return state.field.Players[size_t(state.game.CurrentPlayer)];
}

void setUpBoard()
{
    hooks.AttachBoard();
    modDefs::AllocateBoard();
    boundObstacleCount();
    PlaceObstacles();
    state.game.settingUp = false;
    hooks.RedrawBoard();
}

void startCounting()
{
    GameState &game = state.game;
    game.CurrentPlayer = 0;
    game.TurnNumber = 0;
    game.MovesMade = 0;
    game.GameActive = true;
    game.FreeCells = int16_t(state.settings.BoardHeight * state.settings.BoardWidth - state.settings.ObstacleCount);
}

bool refusesSquare(int16_t x, int16_t y)
{
    const Settings &settings = state.settings;
    if (state.game.settingUp)
        return true;
    if (x < 0 || x > settings.BoardWidth - 1 || y < 0 || y > settings.BoardHeight - 1)
        return true;
    return state.field.Board(x, y).Occupied;
}

void endWithWin(const WinningLine &line)
{
    const QString name = mover().Name;
    hooks.HighlightLine(line);
    state.game.WinLine = line;
    hooks.LogLine(name + QStringLiteral(" has won the game!"));
    hooks.PlayStyleSound(QStringLiteral("win.wav"));
    hooks.ShowResult(name + QStringLiteral(" won the game!"));
    state.game.GameActive = false;
}

void endWithTie()
{
    hooks.PlayStyleSound(QStringLiteral("lose.wav"));
    hooks.LogLine(QStringLiteral("The game ended in a tie."));
    hooks.ShowResult(QStringLiteral("It's a tie!"));
    state.game.GameActive = false;
}

} // namespace

void NewGame()
{
    if (state.game.GameActive && !hooks.ConfirmEndGame())
        return;
    hooks.LogLine(QStringLiteral("** Starting new game..."));
    state.field.Players = {};
    state.game.WinLine.Found = false;
    hooks.ShowNewGameDialog();
    state.game.settingUp = true;
    hooks.ShowMainWindow();
    hooks.NetStart();
    setUpBoard();
    startCounting();
    hooks.LogLine(QStringLiteral("** Game is now active."));
    hooks.UpdateStatus();
}

int16_t PlaceMark(const int16_t &x, const int16_t &y)
{
    if (refusesSquare(x, y))
        return MarkRefused;
    BoardCell &cell = state.field.Board(x, y);
    cell.Occupied = true;
    ++state.game.MovesMade;
    cell.Owner = uint8_t(state.game.CurrentPlayer);

    // One multi-argument arg(), so a "%1" typed into a name is never substituted.
    hooks.LogLine(QStringLiteral("%1 clicked cell (%2, %3)").arg(mover().Name, QString::number(x), QString::number(y)));
    hooks.DrawCell(x, y);
    hooks.RefreshBoard();
    hooks.PlayStyleSound(QStringLiteral("mark.wav"));

    const WinningLine line = FindLine(x, y);
    if (line.Found)
        endWithWin(line);
    else if (state.game.MovesMade == state.game.FreeCells)
        endWithTie();
    return MarkAccepted;
}

void NextTurn()
{
    ++state.game.TurnNumber;
    ++state.game.CurrentPlayer;
    if (state.game.CurrentPlayer > int16_t(state.field.Players.size() - 1))
        state.game.CurrentPlayer = 0;
}

} // namespace modGame
