#include "boardAccessible.h"
#include "boardSurface.h"
#include "boardText.h"
#include "modGame.h"
#include "recordingHooks.h"

#include <QAccessible>
#include <QTest>

class BoardAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { boardAccessible::install(); }
    void boardIsATableOfNamedCells();
    void tableFollowsTheAllocatedBoard();
    void cellsReadTheMovesMade();
};

void BoardAccessibleTest::boardIsATableOfNamedCells()
{
    RecordingHooks recorder;
    setBoard({QStringLiteral("X.#"), QStringLiteral(".O.")});
    BoardSurface surface;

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

void BoardAccessibleTest::tableFollowsTheAllocatedBoard()
{
    RecordingHooks recorder;
    setBoard({QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("...")});
    BoardSurface surface;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    QAccessibleInterface *corner = board->tableInterface()->cellAt(2, 2);

    state.settings.BoardWidth = state.settings.BoardHeight = 2;
    modDefs::AllocateBoard();
    state.field.Board(1, 1) = BoardCell{true, 0};

    QVERIFY(!corner->isValid());
    QCOMPARE(board->childCount(), 4);
    QCOMPARE(board->child(3)->text(QAccessible::Name), QStringLiteral("column 1, row 1: X"));
    QVERIFY(!board->child(4));
}

void BoardAccessibleTest::cellsReadTheMovesMade()
{
    RecordingHooks recorder;
    setBoard({QStringLiteral(".#."), QStringLiteral("..."), QStringLiteral("...")});
    state.game.GameActive = true;
    state.game.FreeCells = 8;
    BoardSurface surface;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    const auto nameAt = [board](int row, int column) {
        return board->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
    };
    QCOMPARE(nameAt(2, 1), QStringLiteral("column 1, row 2: empty"));

    QCOMPARE(modGame::PlaceMark(1, 2), modGame::MarkAccepted);
    modGame::NextTurn();
    QCOMPARE(modGame::PlaceMark(2, 0), modGame::MarkAccepted);
    QCOMPARE(modGame::PlaceMark(1, 0), modGame::MarkRefused);

    QCOMPARE(nameAt(2, 1), QStringLiteral("column 1, row 2: X"));
    QCOMPARE(nameAt(0, 2), QStringLiteral("column 2, row 0: O"));
    QCOMPARE(nameAt(0, 1), QStringLiteral("column 1, row 0: obstacle"));
    QCOMPARE(nameAt(1, 1), QStringLiteral("column 1, row 1: empty"));
}

QTEST_MAIN(BoardAccessibleTest)
#include "tst_boardAccessible.moc"
