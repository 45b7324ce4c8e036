// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "core/modGame.h"
#include "recordingHost.h"
#include "view/boardAccessible.h"
#include "view/boardSurface.h"

#include <QAccessible>
#include <QTest>

// Each test fills a State through setBoard, hands it to a BoardSurface that is never shown and
// reads it back through the surface's accessibility interface. The expected texts name the column
// first, while cellAt takes the row first.
class tst_boardAccessible : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the install call comes ahead of every query
    // for a board's interface.
    void initTestCase() { boardAccessible::install(); }
    void boardIsATableOfNamedCells();
    void tableFollowsTheAllocatedBoard();
    void cellsReadTheMovesMade();
    void pointFindsTheCellAClickWould_data();
    void pointFindsTheCellAClickWould();
};

void tst_boardAccessible::boardIsATableOfNamedCells()
{
    State state;
    setBoard(state, {QStringLiteral("X.#"), QStringLiteral(".O.")});
    BoardSurface surface(state);

    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    QAccessibleTableInterface *table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(board->childCount(), 6);

    const QStringList names{QStringLiteral("column 0, row 0: X"), QStringLiteral("column 1, row 0: empty"),
                            QStringLiteral("column 2, row 0: obstacle"), QStringLiteral("column 0, row 1: empty"),
                            QStringLiteral("column 1, row 1: O"), QStringLiteral("column 2, row 1: empty")};
    // Children are numbered along the rows: on three columns, index 4 is row 1, column 1, the O.
    // indexOfChild has to lead back to the same number.
    for (int index = 0; index < names.size(); ++index) {
        QAccessibleInterface *cell = board->child(index);
        QCOMPARE(cell->text(QAccessible::Name), names[index]);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(board->indexOfChild(cell), index);
        QCOMPARE(cell->parent(), board);
    }
    // On two rows and three columns, 2 is in range only as a column, so swapped arguments would
    // not find this cell.
    QCOMPARE(table->cellAt(1, 2)->tableCellInterface()->columnIndex(), 2);
}

void tst_boardAccessible::tableFollowsTheAllocatedBoard()
{
    State state;
    setBoard(state, emptyBoard(3));
    BoardSurface surface(state);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    // Kept across the change of board below: (2, 2) exists on 3 x 3 but not on 2 x 2.
    QAccessibleInterface *corner = board->tableInterface()->cellAt(2, 2);

    setBoard(state, {QStringLiteral(".."), QStringLiteral(".X")});

    // The old cell's interface must stay callable after the board has shrunk, and answer that it
    // stands for nothing.
    QVERIFY(!corner->isValid());
    QCOMPARE(board->childCount(), 4);
    // With two columns, index 3 is row 1, column 1; the old width of three would have made it
    // column 0.
    QCOMPARE(board->child(3)->text(QAccessible::Name), QStringLiteral("column 1, row 1: X"));
    QVERIFY(!board->child(4));
}

void tst_boardAccessible::cellsReadTheMovesMade()
{
    State state;
    RecordingHost host;
    setBoard(state, {QStringLiteral(".#."), QStringLiteral("..."), QStringLiteral("...")});
    state.game.GameActive = true;
    // Nine cells less the obstacle.
    state.game.FreeCells = 8;
    BoardSurface surface(state);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    // Looks the cell up anew on every call, so a name read after the moves reflects the state at
    // that time.
    const auto nameAt = [board](int row, int column) {
        return board->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
    };
    QCOMPARE(nameAt(2, 1), QStringLiteral("column 1, row 2: empty"));

    // chooseSquare takes the column first: (1, 2) is what nameAt(2, 1) reads. The first move sets
    // an X, the second an O.
    modGame::chooseSquare(state, host, 1, 2);
    modGame::chooseSquare(state, host, 2, 0);
    modGame::chooseSquare(state, host, 1, 0);   // refused

    QCOMPARE(nameAt(2, 1), QStringLiteral("column 1, row 2: X"));
    QCOMPARE(nameAt(0, 2), QStringLiteral("column 2, row 0: O"));
    QCOMPARE(nameAt(0, 1), QStringLiteral("column 1, row 0: obstacle"));
    QCOMPARE(nameAt(1, 1), QStringLiteral("column 1, row 1: empty"));
}

void tst_boardAccessible::pointFindsTheCellAClickWould_data()
{
    QTest::addColumn<QPoint>("point");   // in the board picture's pixels
    QTest::addColumn<QPoint>("cell");    // (-1, -1): none

    const QPoint none(-1, -1);
    QTest::newRow("top-left pixel") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("last pixel of the first cell") << QPoint(39, 39) << QPoint(0, 0);
    QTest::newRow("first pixel of the last cell") << QPoint(80, 40) << QPoint(2, 1);
    // Integer division drops the fraction towards zero: -39 / 40 is 0, but -40 / 40 is -1. That is
    // why one more pixel to the left finds no cell.
    QTest::newRow("less than a cell left of the board") << QPoint(-39, 45) << QPoint(0, 1);
    QTest::newRow("less than a cell above the board") << QPoint(85, -20) << QPoint(2, 0);
    QTest::newRow("a whole cell left of the board") << QPoint(-40, 45) << none;
    // 120 / 40 is 3, past columns 0 to 2; in the next row 80 / 40 is 2, past rows 0 and 1.
    QTest::newRow("beyond the last column") << QPoint(120, 5) << none;
    QTest::newRow("beyond the last row") << QPoint(5, 80) << none;
}

// Rounded and divided as a click is, so less than a cell left of or above the board is still
// the first column or row.
void tst_boardAccessible::pointFindsTheCellAClickWould()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, cell);
    State state;
    setBoard(state, emptyBoard(3).mid(0, 2));
    // No painter is attached to work out the cell size, so it is set by hand; three columns and
    // two rows of 40 px fill the 120 x 80 surface.
    state.metrics.CellSize = 40;
    BoardSurface surface(state);
    surface.setGeometry(100, 100, 120, 80);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);

    // childAt takes screen coordinates. The surface's offset makes them differ from the picture's
    // own, so mixing up the two would show.
    const QPoint global = surface.mapToGlobal(point);
    QAccessibleInterface *found = board->childAt(global.x(), global.y());

    if (cell == QPoint(-1, -1)) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->tableCellInterface()->columnIndex(), cell.x());
    QCOMPARE(found->tableCellInterface()->rowIndex(), cell.y());
    QCOMPARE(found->rect().topLeft(), surface.mapToGlobal(cell * 40));
}

QTEST_MAIN(tst_boardAccessible)
#include "tst_boardAccessible.moc"
