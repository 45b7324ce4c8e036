#pragma once

#include "modDefs.h"

#include <QString>
#include <QStringList>

// The board as text, one row a line: "." free, "X" and "O" the players' marks, "#" an obstacle.
inline QString boardText()
{
    const BoardArray &board = state.field.Board;
    QString text;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const BoardCell &cell = board(x, y);
            const char mark = !cell.Occupied ? '.' : cell.Owner == 0 ? 'X' : cell.Owner == 1 ? 'O' : '#';
            text += QLatin1Char(mark);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Sets up a fresh board from text in the same notation; its size becomes the board size.
inline void setBoard(const QStringList &rows)
{
    state.settings.BoardHeight = int16_t(rows.size());
    state.settings.BoardWidth = int16_t(rows.value(0).size());
    modDefs::AllocateBoard();
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar mark = rows[y][x];
            if (mark == QLatin1Char('X'))
                state.field.Board(x, y) = BoardCell{true, 0};
            else if (mark == QLatin1Char('O'))
                state.field.Board(x, y) = BoardCell{true, 1};
            else if (mark == QLatin1Char('#'))
                state.field.Board(x, y) = BoardCell{true, ObstacleOwner};
        }
    }
}
