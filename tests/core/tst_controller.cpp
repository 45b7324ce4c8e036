// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "core/modGame.h"
#include "core/modMain.h"
#include "projectVersion.h"
#include "recordingHost.h"

#include <QPoint>
#include <QTest>

namespace {

// The game's state with the rest of the program as a recorder.
struct Table {
    State state;
    RecordingHost host;

    // Plays the moves as the board's squares are chosen, by click or by keyboard.
    void play(const QList<QPoint> &moves)
    {
        // The turn passes after each accepted mark, so in a list of accepted moves the first,
        // third and fifth are the first player's. A refused move does not pass the turn and would
        // shift the players of those after it.
        for (const QPoint &move : moves)
            modGame::chooseSquare(state, host, int16_t(move.x()), int16_t(move.y()));
    }
};

// A game with two named players on an empty board of the given size, without obstacles.
struct Game : Table {
    Game(int16_t size, int16_t cellsToWin)
    {
        // Stands in for a user filling in the dialog. It stays set, so another NewGame on the same
        // Game gets the same size, names and lack of obstacles. It captures this, so a Game must
        // not be copied or moved.
        host.onDialog = [this, size, cellsToWin] {
            state.settings.BoardWidth = state.settings.BoardHeight = size;
            state.settings.CellsToWin = cellsToWin;
            state.settings.ObstacleCount = 0;
            state.field.Players[0].Name = QStringLiteral("Tobrunk");
            state.field.Players[1].Name = QStringLiteral("Qel");
        };
        modGame::NewGame(state, host);
        // Drops the calls recorded during the set-up, so that a test sees only what its own moves
        // cause.
        host.take();
    }
};

} // namespace

class tst_controller : public QObject {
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
    void squareChosenWithoutAGameIsRefused();
    void namesAreLoggedLiterally();
    void boardIsNotReadWhileTheNewGameIsSetUp();
    void shutDownReleasesThenEnds();
};

void tst_controller::mainCaptionsTheWindowWithTheVersion()
{
    Table table;
    table.state.VersionText.clear();

    modMain::Main(table.state, table.host);

    QCOMPARE(table.state.VersionText, projectVersionText());
    QCOMPARE(table.host.calls, (QStringList{QStringLiteral("load dialog"), QStringLiteral("load main"),
                                            QStringLiteral("caption Krellum ") + projectVersionText(),
                                            QStringLiteral("show")}));
}

void tst_controller::newGameRunsItsStepsInOrder()
{
    Table table;
    State &state = table.state;
    // What a finished game leaves behind: a found line and, below, a player's name. NewGame has to
    // clear both without being asked to confirm, as no game is active.
    state.game.WinLine = WinningLine{1, 0, true, 2, 3};
    state.field.Players[1].Name = QStringLiteral("left over");

    modGame::NewGame(state, table.host);

    // The dialog comes before the network start and the board is attached after it; the log
    // reports the game active only once the board has been redrawn.
    QCOMPARE(table.host.calls, (QStringList{QStringLiteral("log ** Starting new game..."), QStringLiteral("dialog"),
                                          QStringLiteral("show"), QStringLiteral("netStart"), QStringLiteral("attach"),
                                          QStringLiteral("redraw"), QStringLiteral("log ** Game is now active."),
                                          QStringLiteral("status")}));
    // Only Found is reset. The direction and the end keep their old values, so they mean something
    // only while Found is true.
    QCOMPARE(state.game.WinLine, (WinningLine{1, 0, false, 2, 3}));
    QVERIFY(state.field.Players[1].Name.isEmpty());
    QCOMPARE(boardText(state).count(QLatin1Char('#')), 12);
    // The default board has 8 x 8 = 64 squares, and the 12 obstacles leave 52 to mark.
    QCOMPARE(state.game.FreeCells, int16_t(52));
    QVERIFY(state.game.GameActive);
    QCOMPARE(state.game.CurrentPlayer, int16_t(0));
    QCOMPARE(state.game.TurnNumber, int16_t(0));
    QCOMPARE(state.game.MovesMade, int16_t(0));
}

void tst_controller::newGameAnsweredNoChangesNothing()
{
    Game game(8, 4);
    const State &state = game.state;
    // Three marks bring TurnNumber to 3 and make the second player current, a state that differs
    // from that of a fresh game in both values.
    game.play({{0, 0}, {1, 1}, {2, 2}});
    game.host.take();
    game.host.answerYes = false;
    const QString board = boardText(state);

    modGame::NewGame(game.state, game.host);

    // The question is the only call: nothing is logged and no dialog opens before it has been
    // answered.
    QCOMPARE(game.host.take(), QStringList{QStringLiteral("confirm")});
    QCOMPARE(boardText(state), board);
    QCOMPARE(state.game.TurnNumber, int16_t(3));
    QCOMPARE(state.game.CurrentPlayer, int16_t(1));
    QCOMPARE(state.field.Players[0].Name, QStringLiteral("Tobrunk"));
    QVERIFY(state.game.GameActive);
}

void tst_controller::newGameAnsweredYesStartsAgain()
{
    Game game(8, 4);
    game.play({{0, 0}, {1, 1}});
    game.host.take();

    modGame::NewGame(game.state, game.host);

    // The question comes first, before the new game is logged, so a refusal leaves no trace in the
    // log.
    QCOMPARE(game.host.calls.mid(0, 3), (QStringList{QStringLiteral("confirm"),
                                                    QStringLiteral("log ** Starting new game..."),
                                                    QStringLiteral("dialog")}));
    // boardText ends each row with a line break, the last one included, hence the one added after
    // the join.
    QCOMPARE(boardText(game.state), emptyBoard().join(u'\n') + u'\n');
    QCOMPARE(game.state.game.TurnNumber, int16_t(0));
}

void tst_controller::newGameAfterAnEndedGameAsksNothing()
{
    // With one cell to win the first mark ends the game, which is the shortest way to a finished
    // one.
    Game game(3, 1);
    game.play({{1, 1}});
    QVERIFY(!game.state.game.GameActive);
    game.host.take();

    modGame::NewGame(game.state, game.host);

    // The first call is the log line and not "confirm", since an ended game has nothing to lose.
    QCOMPARE(game.host.calls.first(), QStringLiteral("log ** Starting new game..."));
    QVERIFY(!game.state.game.WinLine.Found);   // last game's line is not highlighted again
}

void tst_controller::winningMarkHighlightsLogsAndAnnounces()
{
    Game game(8, 4);
    const State &state = game.state;
    // The players take turns, so the first gets (3, 0), (2, 0) and (1, 0) and the second the three
    // squares below them. Both are one short of four, and it is the first player's turn.
    game.play({{3, 0}, {3, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}});
    game.host.take();

    game.play({{0, 0}});

    // The mark is drawn and heard before the line is highlighted, and the message box comes last.
    // There is no "status" call, because the turn does not pass after a win.
    QCOMPARE(game.host.calls, (QStringList{QStringLiteral("log Tobrunk clicked cell (0, 0)"), QStringLiteral("draw 0,0"),
                                          QStringLiteral("refresh"), soundCall(styleFiles::Mark),
                                          QStringLiteral("highlight"), QStringLiteral("log Tobrunk has won the game!"),
                                          soundCall(styleFiles::Win), QStringLiteral("box Tobrunk won the game!")}));
    // The end is the square from which the direction runs along the line: from (0, 0) by (1, 0) it
    // covers (1, 0), (2, 0) and (3, 0).
    QCOMPARE(state.game.WinLine, (WinningLine{1, 0, true, 0, 0}));
    QVERIFY(!state.game.GameActive);
    QCOMPARE(state.game.CurrentPlayer, int16_t(0));   // the winner stays current
    // The six marks before the winning one each passed the turn; the seventh did not.
    QCOMPARE(state.game.TurnNumber, int16_t(6));
}

void tst_controller::winOnTheLastFreeCellIsNoTie()
{
    Game game(3, 3);

    // The ninth mark, at (2, 2), fills the board and completes the diagonal at once, so the win
    // has to be looked for before the tie.
    game.play({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 2}});

    QCOMPARE(boardText(game.state), QStringLiteral("XOX\nOXO\nOXX\n"));
    QCOMPARE(game.state.game.WinLine, (WinningLine{1, 1, true, 0, 0}));
    QVERIFY(!game.host.calls.contains(soundCall(styleFiles::Lose)));
    QCOMPARE(game.host.calls.last(), QStringLiteral("box Tobrunk won the game!"));
}

void tst_controller::fullBoardWithoutALineIsATie_data()
{
    QTest::addColumn<QStringList>("obstacles");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QString>("finalBoard");

    QTest::newRow("3x3 without obstacles")
        << QStringList{QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("...")}
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}, {0, 2}, {2, 2}}
        << QStringLiteral("XOX\nXOO\nOXX\n");
    // Nine squares less two obstacles leave seven. Comparing the moves with all nine would never
    // find this board full.
    QTest::newRow("3x3 with two obstacles ends on the seventh mark")
        << QStringList{QStringLiteral("#.."), QStringLiteral("..."), QStringLiteral("..#")}
        << QList<QPoint>{{1, 0}, {1, 1}, {0, 2}, {2, 0}, {2, 1}, {0, 1}, {1, 2}}
        << QStringLiteral("#XO\nOOX\nXX#\n");
}

void tst_controller::fullBoardWithoutALineIsATie()
{
    QFETCH(QStringList, obstacles);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QString, finalBoard);
    Game game(3, 3);
    const State &state = game.state;
    setBoard(game.state, obstacles);
    // The board is replaced after NewGame counted its free squares, so they are counted again: 9
    // in the first row of data, 7 in the second.
    game.state.game.FreeCells = int16_t(boardText(state).count(QLatin1Char('.')));

    game.play(moves);

    QCOMPARE(boardText(state), finalBoard);
    // The sound and the log line come before the box, which is the last call as it is after a win.
    QCOMPARE(game.host.calls.mid(game.host.calls.size() - 3),
             (QStringList{soundCall(styleFiles::Lose), QStringLiteral("log The game ended in a tie."),
                          QStringLiteral("box It's a tie!")}));
    QVERIFY(!state.game.GameActive);
    QVERIFY(!state.game.WinLine.Found);
}

void tst_controller::refusedSquaresChangeNothing_data()
{
    QTest::addColumn<QPoint>("square");

    // Columns and rows run from 0 to 7, so -1 and 8 are the nearest values outside on either side.
    QTest::newRow("left of the board") << QPoint(-1, 0);
    QTest::newRow("above the board") << QPoint(0, -1);
    QTest::newRow("beyond the last column") << QPoint(8, 0);
    QTest::newRow("beyond the last row") << QPoint(0, 8);
    QTest::newRow("a mark") << QPoint(4, 4);
    QTest::newRow("an obstacle") << QPoint(7, 7);
}

void tst_controller::refusedSquaresChangeNothing()
{
    QFETCH(QPoint, square);
    Game game(8, 4);
    const State &state = game.state;
    // Written straight to the board, because a Game is set up without obstacles.
    game.state.field.Board(7, 7) = BoardCell{true, ObstacleOwner};
    // One accepted mark moves the counters and the current player off their starting values, so
    // that a reset would show as well as a further mark.
    game.play({{4, 4}});
    game.host.take();
    const QString board = boardText(state);

    // PlaceMark itself only returns the refusal and calls nothing on the host; the sound checked
    // further down comes from chooseSquare.
    QCOMPARE(modGame::PlaceMark(game.state, game.host, int16_t(square.x()), int16_t(square.y())), modGame::MarkRefused);

    QVERIFY(game.host.calls.isEmpty());
    game.play({square});
    QCOMPARE(game.host.calls, QStringList{soundCall(styleFiles::No)});   // the refused click's sound
    QCOMPARE(boardText(state), board);
    QCOMPARE(state.game.MovesMade, int16_t(1));
    QCOMPARE(state.game.TurnNumber, int16_t(1));
    QCOMPARE(state.game.CurrentPlayer, int16_t(1));
}

void tst_controller::markTakesTheCurrentPlayersOwnerAndTurnsAlternate()
{
    Game game(4, 4);

    game.play({{0, 0}, {1, 0}, {2, 0}});

    QCOMPARE(boardText(game.state), QStringLiteral("XOX.\n....\n....\n....\n"));
    QCOMPARE(game.state.game.CurrentPlayer, int16_t(1));
    QCOMPARE(game.state.game.TurnNumber, int16_t(3));
    QCOMPARE(game.host.callsStartingWith(QStringLiteral("log ")),
             (QStringList{QStringLiteral("log Tobrunk clicked cell (0, 0)"), QStringLiteral("log Qel clicked cell (1, 0)"),
                          QStringLiteral("log Tobrunk clicked cell (2, 0)")}));
    // None of the three marks ends the game, so each of them passes the turn.
    QCOMPARE(game.host.calls.count(QStringLiteral("status")), 3);   // each turn passed shows
}

void tst_controller::squareChosenWithoutAGameIsRefused()
{
    Game game(3, 1);
    game.play({{0, 0}});   // wins, which ends the game
    game.host.take();

    // The square is free and on the board, so only the ended game can be the reason for the
    // refusal.
    game.play({{1, 1}});

    QCOMPARE(game.host.calls, QStringList{soundCall(styleFiles::No)});
    QCOMPARE(boardText(game.state), QStringLiteral("X..\n...\n...\n"));
}

void tst_controller::namesAreLoggedLiterally()
{
    Game game(4, 4);
    // The name holds the place markers of QString::arg. If it were put into the text first and the
    // coordinates by later arg calls, they would land inside the name.
    game.state.field.Players[0].Name = QStringLiteral("%2 <b>%1</b>");

    game.play({{3, 2}});

    QCOMPARE(game.host.calls.first(), QStringLiteral("log %2 <b>%1</b> clicked cell (3, 2)"));
}

void tst_controller::boardIsNotReadWhileTheNewGameIsSetUp()
{
    // A click while the peer is awaited, on a square only the new board has.
    struct WaitingHost : RecordingHost {
        State *state = nullptr;
        int16_t resultDuringWait = -1;
        void NetStart(std::function<void()> ready) override
        {
            resultDuringWait = modGame::PlaceMark(*state, *this, 15, 15);
            ready();
        }
    } host;
    State state;
    host.state = &state;
    host.onDialog = [&] { state.settings.BoardWidth = state.settings.BoardHeight = 3; };
    modGame::NewGame(state, host);
    modGame::chooseSquare(state, host, 0, 0);
    // No obstacle may take the square the click is tried on once the board is ready.
    host.onDialog = [&] {
        state.settings.BoardWidth = state.settings.BoardHeight = 20;
        state.settings.ObstacleCount = 0;
    };

    modGame::NewGame(state, host);

    QCOMPARE(host.resultDuringWait, modGame::MarkRefused);
    QCOMPARE(state.field.Board.width(), int16_t(20));
    QCOMPARE(modGame::PlaceMark(state, host, 15, 15), modGame::MarkAccepted);
}

void tst_controller::shutDownReleasesThenEnds()
{
    RecordingHost host;

    modMain::ShutDown(host);

    // Ending has to come last, since in the real program it ends the process and nothing after it
    // would run.
    QCOMPARE(host.calls, (QStringList{QStringLiteral("release"), QStringLiteral("unload dialog"), QStringLiteral("end")}));
}

// The recorder takes the place of the windows, so no GUI application is needed and the tests run
// without a display.
QTEST_GUILESS_MAIN(tst_controller)
#include "tst_controller.moc"
