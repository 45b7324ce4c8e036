#include "boardText.h"
#include "modGame.h"
#include "obstacles.h"
#include "recordingHooks.h"

#include <QTest>

class ObstaclesTest : public QObject {
    Q_OBJECT
private slots:
    void placesExactlyTheCountOnDistinctCells_data();
    void placesExactlyTheCountOnDistinctCells();
    void clientLayoutComesFromTheNetSeed();
    void newGameBoundsACountAboveTheCells();
};

void ObstaclesTest::placesExactlyTheCountOnDistinctCells_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");

    QTest::newRow("defaults") << 8 << 12;
    QTest::newRow("none") << 8 << 0;
    QTest::newRow("1x1 full") << 1 << 1;
    QTest::newRow("2x2 full") << 2 << 4;
    QTest::newRow("48x48 at nine tenths") << 48 << 2074;
}

void ObstaclesTest::placesExactlyTheCountOnDistinctCells()
{
    QFETCH(int, size);
    QFETCH(int, count);
    RecordingHooks recorder;
    state.settings.BoardWidth = state.settings.BoardHeight = int16_t(size);
    state.settings.ObstacleCount = int16_t(count);
    modDefs::AllocateBoard();

    modGame::PlaceObstacles();

    const QString text = boardText();
    QCOMPARE(text.count(QLatin1Char('#')), count);
    QCOMPARE(text.count(QLatin1Char('.')), size * size - count);
}

void ObstaclesTest::clientLayoutComesFromTheNetSeed()
{
    RecordingHooks recorder;
    int seedsTaken = 0;
    hooks.NetSeed = [&seedsTaken] {
        ++seedsTaken;
        return 0.0f;
    };
    state.settings.GameMode = ClientGame;
    auto layout = [] {
        modDefs::AllocateBoard();
        modGame::PlaceObstacles();
        return boardText();
    };

    const QString first = layout();
    QCOMPARE(layout(), first);   // reseeded with 0 each game
    QCOMPARE(seedsTaken, 2);
    QCOMPARE(first.count(QLatin1Char('#')), 12);
}

void ObstaclesTest::newGameBoundsACountAboveTheCells()
{
    RecordingHooks recorder;
    hooks.ShowNewGameDialog = [] {
        state.settings.BoardWidth = state.settings.BoardHeight = 2;
        state.settings.ObstacleCount = 58;   // typed while the size still read 8
    };

    modGame::NewGame();

    QCOMPARE(state.settings.ObstacleCount, int16_t(4));
    QCOMPARE(boardText(), QStringLiteral("##\n##\n"));
    QCOMPARE(state.game.FreeCells, int16_t(0));
    QVERIFY(state.game.GameActive);
}

QTEST_GUILESS_MAIN(ObstaclesTest)
#include "tst_obstacles.moc"
