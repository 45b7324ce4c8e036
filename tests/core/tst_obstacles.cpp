// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "core/modGame.h"
#include "core/obstacles.h"
#include "recordingHost.h"

#include <QTest>

// Checks how modGame::PlaceObstacles fills a board and how modGame::NewGame limits the count it is
// given. The tests set the size and count in the settings, let the board be allocated, and then
// count the characters of its text form. Host calls are answered by a RecordingHost, which one
// test extends to supply a fixed net seed and another uses to change settings from inside the
// dialog.
class tst_obstacles : public QObject {
    Q_OBJECT
private slots:
    void placesExactlyTheCountOnDistinctCells_data();
    void placesExactlyTheCountOnDistinctCells();
    void clientLayoutComesFromTheNetSeed();
    void newGameBoundsACountAboveTheCells();
};

void tst_obstacles::placesExactlyTheCountOnDistinctCells_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");

    QTest::newRow("defaults") << 8 << 12;
    QTest::newRow("none") << 8 << 0;
    // On a full board the last obstacle has a single cell left, and placement must still find it
    // and end.
    QTest::newRow("1x1 full") << 1 << 1;
    QTest::newRow("2x2 full") << 2 << 4;
    // 48 * 48 = 2304 cells, nine tenths of which is 2073.6, rounded to 2074; 230 stay free.
    QTest::newRow("48x48 at nine tenths") << 48 << 2074;
}

void tst_obstacles::placesExactlyTheCountOnDistinctCells()
{
    QFETCH(int, size);
    QFETCH(int, count);
    State state;
    RecordingHost host;
    state.settings.BoardWidth = state.settings.BoardHeight = int16_t(size);
    state.settings.ObstacleCount = int16_t(count);
    // Allocation reads the size from the settings, so it has to come after they are set and before
    // placement.
    modDefs::AllocateBoard(state);

    modGame::PlaceObstacles(state, host);

    const QString text = boardText(state);
    QCOMPARE(text.count(QLatin1Char('#')), count);
    QCOMPARE(text.count(QLatin1Char('.')), size * size - count);
}

void tst_obstacles::clientLayoutComesFromTheNetSeed()
{
    struct SeedingHost : RecordingHost {
        int seedsTaken = 0;
        float NetSeed() override
        {
            ++seedsTaken;
            return 0.0f;
        }
    } host;
    State state;
    state.settings.GameMode = ClientGame;
    auto layout = [&] {
        modDefs::AllocateBoard(state);
        modGame::PlaceObstacles(state, host);
        return boardText(state);
    };

    const QString first = layout();
    // A generator that simply ran on from the first game would place the second layout elsewhere.
    QCOMPARE(layout(), first);   // reseeded with 0 each game
    QCOMPARE(host.seedsTaken, 2);
    QCOMPARE(first.count(QLatin1Char('#')), 12);
}

void tst_obstacles::newGameBoundsACountAboveTheCells()
{
    State state;
    RecordingHost host;
    host.onDialog = [&state] {
        state.settings.BoardWidth = state.settings.BoardHeight = 2;
        // 58 fits the 64 cells of an 8x8 board but not the 4 cells of a 2x2 one, so the count has
        // to be bounded after the dialog closes.
        state.settings.ObstacleCount = 58;   // typed while the size still read 8
    };

    modGame::NewGame(state, host);

    QCOMPARE(state.settings.ObstacleCount, int16_t(4));
    QCOMPARE(boardText(state), QStringLiteral("##\n##\n"));
    QCOMPARE(state.game.FreeCells, int16_t(0));
    QVERIFY(state.game.GameActive);
}

QTEST_GUILESS_MAIN(tst_obstacles)
#include "tst_obstacles.moc"
