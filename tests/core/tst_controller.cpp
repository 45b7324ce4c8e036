#include "boardText.h"
#include "modGame.h"
#include "modMain.h"
#include "recordingHooks.h"

#include <QPoint>
#include <QTest>

namespace {

// Plays the moves as the board click does: a mark, then the next turn while the game runs.
void play(const QList<QPoint> &moves)
{
    for (const QPoint &move : moves) {
        QCOMPARE(modGame::PlaceMark(int16_t(move.x()), int16_t(move.y())), modGame::MarkAccepted);
        if (state.game.GameActive)
            modGame::NextTurn();
    }
}

// A game with two named players on an empty board of the given size, without obstacles.
void startGame(RecordingHooks &recorder, int16_t size, int16_t cellsToWin)
{
    hooks.ShowNewGameDialog = [=, &recorder] {
        recorder.calls << QStringLiteral("dialog");
        state.settings.BoardWidth = state.settings.BoardHeight = size;
        state.settings.CellsToWin = cellsToWin;
        state.settings.ObstacleCount = 0;
        state.field.Players[0].Name = QStringLiteral("Tobrunk");
        state.field.Players[1].Name = QStringLiteral("Qel");
    };
    modGame::NewGame();
    recorder.take();
}

} // namespace

class ControllerTest : public QObject {
    Q_OBJECT
private slots:
    void mainCaptionsTheWindowWithTheVersion();
    void newGameRunsItsStepsInOrder();
    void newGameAnsweredNoChangesNothing();
    void newGameAnsweredYesStartsAgain();
    void newGameAfterAnEndedGameAsksNothing();
    void winningMarkHighlightsLogsAndAnnounces();
    void winOnTheLastFreeCellIsNoTie();
    void fullBoardWithoutALineIsATie_data();
    void fullBoardWithoutALineIsATie();
    void refusedSquaresChangeNothing_data();
    void refusedSquaresChangeNothing();
    void markTakesTheCurrentPlayersOwnerAndTurnsAlternate();
    void namesAreLoggedLiterally();
    void boardIsNotReadWhileTheNewGameIsSetUp();
    void shutDownReleasesThenEnds();
};

void ControllerTest::mainCaptionsTheWindowWithTheVersion()
{
    RecordingHooks recorder;
    QStringList order;
    hooks.LoadNewGameDialog = [&] { order << QStringLiteral("dialog"); };
    hooks.LoadMainWindow = [&] { order << QStringLiteral("main"); };
    hooks.SetMainCaption = [&](const QString &caption) { order << caption; };
    hooks.ShowMainWindow = [&] { order << QStringLiteral("show"); };

    modMain::Main();

    QCOMPARE(state.VersionText, QStringLiteral("Version 0.2 Build 19"));
    QCOMPARE(order, (QStringList{QStringLiteral("dialog"), QStringLiteral("main"),
                                 QStringLiteral("Krellum Version 0.2 Build 19"), QStringLiteral("show")}));
}

void ControllerTest::newGameRunsItsStepsInOrder()
{
    RecordingHooks recorder;
    state.game.WinLine = WinningLine{1, 0, true, 2, 3};
    state.field.Players[1].Name = QStringLiteral("left over");

    modGame::NewGame();

    QCOMPARE(recorder.calls, (QStringList{QStringLiteral("log ** Starting new game..."), QStringLiteral("dialog"),
                                          QStringLiteral("show"), QStringLiteral("netStart"), QStringLiteral("attach"),
                                          QStringLiteral("redraw"), QStringLiteral("log ** Game is now active."),
                                          QStringLiteral("status")}));
    QCOMPARE(state.game.WinLine, (WinningLine{1, 0, false, 2, 3}));
    QVERIFY(state.field.Players[1].Name.isEmpty());
    QCOMPARE(boardText().count(QLatin1Char('#')), 12);
    QCOMPARE(state.game.FreeCells, int16_t(52));
    QVERIFY(state.game.GameActive);
    QCOMPARE(state.game.CurrentPlayer, int16_t(0));
    QCOMPARE(state.game.TurnNumber, int16_t(0));
    QCOMPARE(state.game.MovesMade, int16_t(0));
}

void ControllerTest::newGameAnsweredNoChangesNothing()
{
    RecordingHooks recorder;
    startGame(recorder, 8, 4);
    play({{0, 0}, {1, 1}, {2, 2}});
    recorder.take();
    recorder.answerYes = false;
    const QString board = boardText();

    modGame::NewGame();

    QCOMPARE(recorder.take(), QStringList{QStringLiteral("confirm")});
    QCOMPARE(boardText(), board);
    QCOMPARE(state.game.TurnNumber, int16_t(3));
    QCOMPARE(state.game.CurrentPlayer, int16_t(1));
    QCOMPARE(state.field.Players[0].Name, QStringLiteral("Tobrunk"));
    QVERIFY(state.game.GameActive);
}

void ControllerTest::newGameAnsweredYesStartsAgain()
{
    RecordingHooks recorder;
    startGame(recorder, 8, 4);
    play({{0, 0}, {1, 1}});
    recorder.take();

    modGame::NewGame();

    QCOMPARE(recorder.calls.mid(0, 3), (QStringList{QStringLiteral("confirm"),
                                                   QStringLiteral("log ** Starting new game..."),
                                                   QStringLiteral("dialog")}));
    QCOMPARE(boardText(), QStringList(8, QStringLiteral("........\n")).join(QString()));
    QCOMPARE(state.game.TurnNumber, int16_t(0));
}

void ControllerTest::newGameAfterAnEndedGameAsksNothing()
{
    RecordingHooks recorder;
    startGame(recorder, 3, 1);
    play({{1, 1}});
    QVERIFY(!state.game.GameActive);
    recorder.take();

    modGame::NewGame();

    QCOMPARE(recorder.calls.first(), QStringLiteral("log ** Starting new game..."));
    QVERIFY(!state.game.WinLine.Found);   // last game's line is not highlighted again
}

void ControllerTest::winningMarkHighlightsLogsAndAnnounces()
{
    RecordingHooks recorder;
    startGame(recorder, 8, 4);
    play({{3, 0}, {3, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}});
    recorder.take();

    play({{0, 0}});

    QCOMPARE(recorder.calls, (QStringList{QStringLiteral("log Tobrunk clicked cell (0, 0)"), QStringLiteral("draw 0,0"),
                                          QStringLiteral("refresh"), QStringLiteral("sound mark.wav"),
                                          QStringLiteral("highlight"), QStringLiteral("log Tobrunk has won the game!"),
                                          QStringLiteral("sound win.wav"), QStringLiteral("box Tobrunk won the game!")}));
    QCOMPARE(state.game.WinLine, (WinningLine{1, 0, true, 0, 0}));
    QVERIFY(!state.game.GameActive);
    QCOMPARE(state.game.CurrentPlayer, int16_t(0));   // the winner stays current
    QCOMPARE(state.game.TurnNumber, int16_t(6));
}

void ControllerTest::winOnTheLastFreeCellIsNoTie()
{
    RecordingHooks recorder;
    startGame(recorder, 3, 3);

    play({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 2}});

    QCOMPARE(boardText(), QStringLiteral("XOX\nOXO\nOXX\n"));
    QCOMPARE(state.game.WinLine, (WinningLine{1, 1, true, 0, 0}));
    QVERIFY(!recorder.calls.contains(QStringLiteral("sound lose.wav")));
    QCOMPARE(recorder.calls.last(), QStringLiteral("box Tobrunk won the game!"));
}

void ControllerTest::fullBoardWithoutALineIsATie_data()
{
    QTest::addColumn<QStringList>("obstacles");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QString>("finalBoard");

    QTest::newRow("3x3 without obstacles")
        << QStringList{QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("...")}
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}, {0, 2}, {2, 2}}
        << QStringLiteral("XOX\nXOO\nOXX\n");
    QTest::newRow("3x3 with two obstacles ends on the seventh mark")
        << QStringList{QStringLiteral("#.."), QStringLiteral("..."), QStringLiteral("..#")}
        << QList<QPoint>{{1, 0}, {1, 1}, {0, 2}, {2, 0}, {2, 1}, {0, 1}, {1, 2}}
        << QStringLiteral("#XO\nOOX\nXX#\n");
}

void ControllerTest::fullBoardWithoutALineIsATie()
{
    QFETCH(QStringList, obstacles);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QString, finalBoard);
    RecordingHooks recorder;
    startGame(recorder, 3, 3);
    setBoard(obstacles);
    state.game.FreeCells = int16_t(boardText().count(QLatin1Char('.')));

    play(moves);

    QCOMPARE(boardText(), finalBoard);
    QCOMPARE(recorder.calls.mid(recorder.calls.size() - 3),
             (QStringList{QStringLiteral("sound lose.wav"), QStringLiteral("log The game ended in a tie."),
                          QStringLiteral("box It's a tie!")}));
    QVERIFY(!state.game.GameActive);
    QVERIFY(!state.game.WinLine.Found);
}

void ControllerTest::refusedSquaresChangeNothing_data()
{
    QTest::addColumn<QPoint>("square");

    QTest::newRow("left of the board") << QPoint(-1, 0);
    QTest::newRow("above the board") << QPoint(0, -1);
    QTest::newRow("beyond the last column") << QPoint(8, 0);
    QTest::newRow("beyond the last row") << QPoint(0, 8);
    QTest::newRow("a mark") << QPoint(4, 4);
    QTest::newRow("an obstacle") << QPoint(7, 7);
}

void ControllerTest::refusedSquaresChangeNothing()
{
    QFETCH(QPoint, square);
    RecordingHooks recorder;
    startGame(recorder, 8, 4);
    state.field.Board(7, 7) = BoardCell{true, ObstacleOwner};
    play({{4, 4}});
    recorder.take();
    const QString board = boardText();

    QCOMPARE(modGame::PlaceMark(int16_t(square.x()), int16_t(square.y())), modGame::MarkRefused);

    QVERIFY(recorder.calls.isEmpty());
    QCOMPARE(boardText(), board);
    QCOMPARE(state.game.MovesMade, int16_t(1));
    QCOMPARE(state.game.TurnNumber, int16_t(1));
    QCOMPARE(state.game.CurrentPlayer, int16_t(1));
}

void ControllerTest::markTakesTheCurrentPlayersOwnerAndTurnsAlternate()
{
    RecordingHooks recorder;
    startGame(recorder, 4, 4);

    play({{0, 0}, {1, 0}, {2, 0}});

    QCOMPARE(boardText(), QStringLiteral("XOX.\n....\n....\n....\n"));
    QCOMPARE(state.game.CurrentPlayer, int16_t(1));
    QCOMPARE(state.game.TurnNumber, int16_t(3));
    QCOMPARE(recorder.callsStartingWith(QStringLiteral("log ")),
             (QStringList{QStringLiteral("log Tobrunk clicked cell (0, 0)"), QStringLiteral("log Qel clicked cell (1, 0)"),
                          QStringLiteral("log Tobrunk clicked cell (2, 0)")}));
}

void ControllerTest::namesAreLoggedLiterally()
{
    RecordingHooks recorder;
    startGame(recorder, 4, 4);
    state.field.Players[0].Name = QStringLiteral("%2 <b>%1</b>");

    play({{3, 2}});

    QCOMPARE(recorder.calls.first(), QStringLiteral("log %2 <b>%1</b> clicked cell (3, 2)"));
}

void ControllerTest::boardIsNotReadWhileTheNewGameIsSetUp()
{
    RecordingHooks recorder;
    startGame(recorder, 3, 3);
    play({{0, 0}});
    int16_t resultDuringWait = -1;
    hooks.ShowNewGameDialog = [] { state.settings.BoardWidth = state.settings.BoardHeight = 20; };
    hooks.NetStart = [&] { resultDuringWait = modGame::PlaceMark(15, 15); };   // a click while the peer is awaited

    modGame::NewGame();

    QCOMPARE(resultDuringWait, modGame::MarkRefused);
    QCOMPARE(state.field.Board.width(), int16_t(20));
    QCOMPARE(modGame::PlaceMark(15, 15), modGame::MarkAccepted);
}

void ControllerTest::shutDownReleasesThenEnds()
{
    RecordingHooks recorder;
    QStringList order;
    hooks.ReleaseStyle = [&] { order << QStringLiteral("release"); };
    hooks.UnloadNewGameDialog = [&] { order << QStringLiteral("unload"); };
    hooks.EndProcess = [&] { order << QStringLiteral("end"); };

    modMain::ShutDown();

    QCOMPARE(order, (QStringList{QStringLiteral("release"), QStringLiteral("unload"), QStringLiteral("end")}));
}

QTEST_GUILESS_MAIN(ControllerTest)
#include "tst_controller.moc"
