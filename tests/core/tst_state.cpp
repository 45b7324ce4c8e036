// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "projectVersion.h"

#include <QTest>

// Checks the starting values that modDefs::InitDefaults writes into a State, and that
// modDefs::AllocateBoard builds an empty board of the size in the settings. Both tests begin from
// a State that already holds other values, so a function that left old contents in place would
// fail.
class tst_state : public QObject {
    Q_OBJECT
private slots:
    void defaultsAreTheStatedOnes();
    void allocateBoardMakesEveryCellFree();
};

void tst_state::defaultsAreTheStatedOnes()
{
    State state;
    state.settings.BoardWidth = 3;
    state.DebugRowChecking = true;
    modDefs::InitDefaults(state);

    QCOMPARE(state.VersionText, projectVersionText());
    QCOMPARE(state.palette.BackColor, 0x1f1f1fu);
    QCOMPARE(state.palette.GridColor, 0x7f0000u);   // dark blue: blue is the third byte
    QCOMPARE(state.palette.XColor, 0x00007fu);
    QCOMPARE(state.palette.OColor, 0x007f00u);
    QCOMPARE(state.palette.ObstacleColor, 0x7f7f7fu);
    QCOMPARE(state.palette.HighlightColor, 0x00ffffu);
    QCOMPARE(state.settings.BoardWidth, int16_t(8));
    QCOMPARE(state.settings.BoardHeight, int16_t(8));
    QCOMPARE(state.settings.CellsToWin, int16_t(4));
    QCOMPARE(state.settings.ObstacleCount, int16_t(12));
    QCOMPARE(state.metrics.CellSize, int16_t(128));
    QCOMPARE(state.metrics.PenWidth, int16_t(4));
    QVERIFY(!state.DebugRowChecking);
    QVERIFY(state.settings.StyleName.isEmpty());
    QCOMPARE(state.field.Board.width(), int16_t(0));
}

void tst_state::allocateBoardMakesEveryCellFree()
{
    State state;
    setBoard(state, {QStringLiteral("X#"), QStringLiteral("O.")});

    modDefs::AllocateBoard(state);
    QCOMPARE(boardText(state), QStringLiteral("..\n..\n"));

    // Going from 2x2 to 1x1 shows that the board also shrinks.
    state.settings.BoardWidth = state.settings.BoardHeight = 1;
    modDefs::AllocateBoard(state);
    QCOMPARE(boardText(state), QStringLiteral(".\n"));
    QCOMPARE(state.field.Board(0, 0), (BoardCell{false, 0}));
}

QTEST_GUILESS_MAIN(tst_state)
#include "tst_state.moc"
