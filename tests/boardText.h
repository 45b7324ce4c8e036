// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"

#include <QString>
#include <QStringList>
#include <QTest>

// A board written as text, one row a line: "." free, "X" and "O" the players' marks, "#" an
// obstacle. Tests set boards up from it and compare boards with it.

inline QString boardText(const State &state)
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
inline void setBoard(State &state, const QStringList &rows)
{
    state.settings.BoardHeight = int16_t(rows.size());
    state.settings.BoardWidth = int16_t(rows.value(0).size());
    modDefs::AllocateBoard(state);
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

// The empty board of the designed size, 8 x 8.
inline QStringList emptyBoard(int size = 8)
{
    return QStringList(size, QString(size, u'.'));
}

// A board as text with one mark changed, for boards that differ in a square or two.
inline QStringList withMark(QStringList rows, int x, int y, QChar mark)
{
    rows[y][x] = mark;
    return rows;
}

// Failed comparisons of the board's records print their fields.
inline char *toString(const WinningLine &line)
{
    return QTest::toString(QStringLiteral("WinningLine{DirX %1, DirY %2, Found %3, EndX %4, EndY %5}")
                               .arg(line.DirX)
                               .arg(line.DirY)
                               .arg(line.Found)
                               .arg(line.EndX)
                               .arg(line.EndY));
}

inline char *toString(const BoardCell &cell)
{
    return QTest::toString(QStringLiteral("BoardCell{Occupied %1, Owner %2}").arg(cell.Occupied).arg(cell.Owner));
}
