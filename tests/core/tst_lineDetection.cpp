// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "core/lineDetection.h"
#include "recordingHost.h"

#include <QTest>

// Checks modGame::FindLine on hand-drawn boards: given the cell just marked, it must return the
// step, the found flag and the start of the winning line, or a default WinningLine. QTest runs a
// _data function first and then its partner once per row, and QFETCH looks columns up by name, so
// names and types have to agree in both. A RecordingHost takes the drawing calls, and its list
// shows which cells were framed while DebugRowChecking is on. The metatype declaration lets a
// WinningLine travel through the table as a column.
Q_DECLARE_METATYPE(WinningLine)

class tst_lineDetection : public QObject {
    Q_OBJECT
private slots:
    void findsTheStatedLine_data();
    void findsTheStatedLine();
    void debugFramesEveryExaminedCell_data();
    void debugFramesEveryExaminedCell();
    void debugFramesStopAtTheFind();
};

// Each row: the board with the mark just placed at (x, y) already on it, and the result.
void tst_lineDetection::findsTheStatedLine_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("cellsToWin");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<WinningLine>("expected");

    const QStringList rows = emptyBoard();

    QStringList row = rows;
    row[0] = QStringLiteral("XXXX....");
    QTest::newRow("horizontal, from the left end") << row << 4 << 3 << 0 << WinningLine{1, 0, true, 0, 0};

    QStringList column = rows;
    for (int y = 1; y <= 4; ++y)
        column[y] = QStringLiteral("..X.....");
    // y grows downward, so the step {0, -1} climbs: from the start (2, 4) the line covers y = 4,
    // 3, 2 and 1.
    QTest::newRow("vertical, lowest cell") << column << 4 << 2 << 4 << WinningLine{0, -1, true, 2, 4};

    QStringList rising = rows;
    rising[5] = QStringLiteral("..X.....");
    rising[4] = QStringLiteral("...X....");
    rising[3] = QStringLiteral("....X...");
    rising[2] = QStringLiteral(".....X..");
    // The mark just placed lies inside the run, yet the result starts at its lower-left end: (2,
    // 5), (3, 4), (4, 3), (5, 2).
    QTest::newRow("rising diagonal, lower-left cell") << rising << 4 << 4 << 3 << WinningLine{1, -1, true, 2, 5};

    QStringList falling = rows;
    for (int k = 0; k < 4; ++k)
        falling[1 + k][1 + k] = QLatin1Char('O');
    QTest::newRow("falling diagonal, upper-left cell") << falling << 4 << 4 << 4 << WinningLine{1, 1, true, 1, 1};

    QStringList seven = rows;
    seven[5] = QStringLiteral("XXXXXXX.");
    // Starts 0 to 3 would all give four marks that include x = 3. Expecting 3, that is cells 3 to
    // 6, fixes which of the overlapping runs is reported.
    QTest::newRow("seven in a row reports the walk's first four") << seven << 4 << 3 << 5
                                                                  << WinningLine{1, 0, true, 3, 5};

    QStringList cross = rows;
    cross[3] = QStringLiteral("XXXX....");
    for (int y = 0; y < 3; ++y)
        cross[y] = QStringLiteral("...X....");
    // Column 3 and row 3 each hold four marks through (3, 3), so the result depends on which
    // direction takes precedence.
    QTest::newRow("vertical wins over horizontal") << cross << 4 << 3 << 3 << WinningLine{0, -1, true, 3, 3};

    QStringList obstacle = rows;
    obstacle[2] = QStringLiteral("XX#XX...");
    // The row holds four X, but the longest unbroken run is two.
    QTest::newRow("broken by an obstacle") << obstacle << 4 << 4 << 2 << WinningLine{};

    QStringList opponent = rows;
    opponent[2] = QStringLiteral("XXOXX...");
    QTest::newRow("broken by the opponent") << opponent << 4 << 1 << 2 << WinningLine{};

    QStringList theirs = rows;
    theirs[6] = QStringLiteral("OOOX....");
    QTest::newRow("the opponent's run does not count") << theirs << 4 << 3 << 6 << WinningLine{};

    QStringList lone = rows;
    lone[6] = QStringLiteral("......O.");
    QTest::newRow("one in a row wins at once") << lone << 1 << 6 << 6 << WinningLine{0, -1, true, 6, 6};

    QTest::newRow("longer than the board never wins")
        << QStringList{QStringLiteral("XXX"), QStringLiteral("XXX"), QStringLiteral("XXX")} << 4 << 1 << 1
        << WinningLine{};
}

void tst_lineDetection::findsTheStatedLine()
{
    QFETCH(QStringList, rows);
    QFETCH(int, cellsToWin);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(WinningLine, expected);
    State state;
    RecordingHost host;
    setBoard(state, rows);
    state.settings.CellsToWin = int16_t(cellsToWin);
    // Kept to show that the search leaves every mark as it was.
    const QString before = boardText(state);

    const WinningLine line = modGame::FindLine(state, host, int16_t(x), int16_t(y));

    QCOMPARE(line, expected);
    QCOMPARE(boardText(state), before);
    QVERIFY(host.calls.isEmpty());   // no drawing with the debug switch off
}

void tst_lineDetection::debugFramesEveryExaminedCell_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("yellowFrames");

    // With four to win, the search reaches three cells to either side of the mark, seven in a
    // direction: 4 * 7 = 28.
    QTest::newRow("centre of the board") << 3 << 3 << 28;
    // The edge cuts the walks short: four cells each for the horizontal, the vertical and the
    // falling diagonal, and one for the rising diagonal, so 3 * 4 + 1 = 13.
    QTest::newRow("corner") << 0 << 0 << 13;
}

void tst_lineDetection::debugFramesEveryExaminedCell()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, yellowFrames);
    State state;
    RecordingHost host;
    setBoard(state, withMark(emptyBoard(), x, y, u'X'));
    state.DebugRowChecking = true;

    QCOMPARE(modGame::FindLine(state, host, int16_t(x), int16_t(y)), WinningLine{});

    QCOMPARE(host.calls.first(), QStringLiteral("redraw"));
    // The placed cell is framed in yellow like the other examined cells and in white besides, so
    // the white frames add four to the total.
    QCOMPARE(host.callsStartingWith(QStringLiteral("frame")).size(), yellowFrames + 4);
    QCOMPARE(host.calls.filter(QStringLiteral(" 00ffff")).size(), yellowFrames);
    const QString whiteFrame = QStringLiteral("frame %1,%2 ffffff").arg(x).arg(y);
    QCOMPARE(host.calls.filter(whiteFrame).size(), 4);   // once per direction
}

void tst_lineDetection::debugFramesStopAtTheFind()
{
    State state;
    RecordingHost host;
    setBoard(state, withMark(emptyBoard(), 5, 2, u'O'));
    state.settings.CellsToWin = 1;
    state.DebugRowChecking = true;

    QCOMPARE(modGame::FindLine(state, host, 5, 2), (WinningLine{0, -1, true, 5, 2}));

    // One mark is enough here, so the first direction ends the search at its first cell and the
    // other three leave no frames. Comparing the whole list checks the order of the calls too.
    QCOMPARE(host.calls, (QStringList{QStringLiteral("redraw"), QStringLiteral("frame 5,2 00ffff"),
                                          QStringLiteral("frame 5,2 ffffff")}));
}

QTEST_GUILESS_MAIN(tst_lineDetection)
#include "tst_lineDetection.moc"
