#include "boardText.h"
#include "core/modGame.h"
#include "recordingHost.h"
#include "view/boardAccessible.h"
#include "view/boardSurface.h"

#include <QAccessible>
#include <QTest>

class tst_boardAccessible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { boardAccessible::install(); }
    void boardIsATableOfNamedCells();
    void tableFollowsTheAllocatedBoard();
    void cellsReadTheMovesMade();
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
    for (int index = 0; index < names.size(); ++index) {
        QAccessibleInterface *cell = board->child(index);
        QCOMPARE(cell->text(QAccessible::Name), names[index]);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(board->indexOfChild(cell), index);
        QCOMPARE(cell->parent(), board);
    }
    QCOMPARE(table->cellAt(1, 2)->tableCellInterface()->columnIndex(), 2);
}

void tst_boardAccessible::tableFollowsTheAllocatedBoard()
{
    State state;
    setBoard(state, emptyBoard(3));
    BoardSurface surface(state);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    QAccessibleInterface *corner = board->tableInterface()->cellAt(2, 2);

    setBoard(state, {QStringLiteral(".."), QStringLiteral(".X")});

    QVERIFY(!corner->isValid());
    QCOMPARE(board->childCount(), 4);
    QCOMPARE(board->child(3)->text(QAccessible::Name), QStringLiteral("column 1, row 1: X"));
    QVERIFY(!board->child(4));
}

void tst_boardAccessible::cellsReadTheMovesMade()
{
    State state;
    RecordingHost host;
    setBoard(state, {QStringLiteral(".#."), QStringLiteral("..."), QStringLiteral("...")});
    state.game.GameActive = true;
    state.game.FreeCells = 8;
    BoardSurface surface(state);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    const auto nameAt = [board](int row, int column) {
        return board->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
    };
    QCOMPARE(nameAt(2, 1), QStringLiteral("column 1, row 2: empty"));

    modGame::chooseSquare(state, host, 1, 2);
    modGame::chooseSquare(state, host, 2, 0);
    modGame::chooseSquare(state, host, 1, 0);   // refused

    QCOMPARE(nameAt(2, 1), QStringLiteral("column 1, row 2: X"));
    QCOMPARE(nameAt(0, 2), QStringLiteral("column 2, row 0: O"));
    QCOMPARE(nameAt(0, 1), QStringLiteral("column 1, row 0: obstacle"));
    QCOMPARE(nameAt(1, 1), QStringLiteral("column 1, row 1: empty"));
}

QTEST_MAIN(tst_boardAccessible)
#include "tst_boardAccessible.moc"
