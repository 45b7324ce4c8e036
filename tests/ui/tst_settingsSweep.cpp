// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/modDefs.h"
#include "core/modGame.h"
#include "recordingHost.h"
#include "ui/frmNewGame.h"
#include "stylefiles/testStyleFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

// Every board size the dialog offers, with the other two counts typed at and beyond their
// bounds: each game the dialog lets through is set up, with every obstacle in place, and
// can be played to its end.
class tst_settingsSweep : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void everyAcceptedSettingSetsUpItsGame_data();
    void everyAcceptedSettingSetsUpItsGame();
    void gamesArePlayedToTheirEnd_data();
    void gamesArePlayedToTheirEnd();

private:
    TestStyles m_styles;   // the dialog's style list comes from here, and stays empty
};

namespace {

// What the player types, box by box, in this order.
struct Typing {
    QString size;
    QString cellsToWin;
    QString obstacles;
    QString sizeAfterwards;   // typed into the size box last, when not empty
};

// The obstacle count the dialog allows on a board of this size: nine tenths of its cells.
int obstacleLimit(int size)
{
    return int(std::nearbyint(size * size * 0.9));
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A game set up through NewGame, the dialog filled in as typed and accepted, every other
// part of the program recorded.
struct SweptGame {
    State state;
    RecordingHost host;
    frmNewGame dialog;

    SweptGame(const QString &stylesFolder, const Typing &typing);

    // Chooses every square in turn, as two players at one board would, until the game ends.
    void playToTheEnd();
};

SweptGame::SweptGame(const QString &stylesFolder, const Typing &typing)
    : dialog(state, stylesFolder)
{
    dialog.Form_Load();
    host.onDialog = [this, typing] {
        typeInto(dialog.txtBoardSize, typing.size);
        typeInto(dialog.txtCellsWin, typing.cellsToWin);
        typeInto(dialog.txtObstacles, typing.obstacles);
        if (!typing.sizeAfterwards.isEmpty())
            typeInto(dialog.txtBoardSize, typing.sizeAfterwards);
        dialog.cmdAccept->click();
    };
    modGame::NewGame(state, host);
}

void SweptGame::playToTheEnd()
{
    const int16_t size = state.settings.BoardWidth;
    for (int16_t x = 0; x < size && state.game.GameActive; ++x) {
        for (int16_t y = 0; y < size && state.game.GameActive; ++y)
            modGame::chooseSquare(state, host, x, y);
    }
}

int obstaclesOnBoard(const State &state)
{
    const BoardArray &board = state.field.Board;
    int count = 0;
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y)
            count += board(x, y).Occupied && board(x, y).Owner == ObstacleOwner;
    return count;
}

void addSweepRow(const Typing &typing, int size, int cellsToWin, int obstacles)
{
    const QString name = QStringLiteral("size %1, cells %2, obstacles %3%4")
                             .arg(typing.size, typing.cellsToWin, typing.obstacles,
                                  typing.sizeAfterwards.isEmpty() ? QString()
                                                                  : QStringLiteral(", then size ") + typing.sizeAfterwards);
    QTest::newRow(qPrintable(name)) << typing.size << typing.cellsToWin << typing.obstacles << typing.sizeAfterwards
                                    << size << cellsToWin << obstacles;
}

void addSweepColumns()
{
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("cellsText");
    QTest::addColumn<QString>("obstaclesText");
    QTest::addColumn<QString>("sizeAfterwards");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cellsToWin");
    QTest::addColumn<int>("obstacles");
}

} // namespace

void tst_settingsSweep::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_settingsSweep::everyAcceptedSettingSetsUpItsGame_data()
{
    addSweepColumns();
    for (int size = 1; size <= 48; ++size) {
        const int limit = obstacleLimit(size);
        const QString sizeText = QString::number(size);
        // Cells to win below 1, at both bounds and one beyond the board.
        const QList<std::pair<QString, int>> cells = {
            {"0", 1}, {"1", 1}, {sizeText, size}, {QString::number(size + 1), size}};
        // Obstacles below 0, none, at the limit, one beyond it, every cell, far beyond.
        const QList<std::pair<QString, int>> obstacles = {
            {"-1", 0}, {"0", 0}, {QString::number(limit), limit}, {QString::number(limit + 1), limit},
            {QString::number(size * size), limit}, {"99999", limit}};
        for (const auto &[cellsText, cellsToWin] : cells)
            for (const auto &[obstaclesText, count] : obstacles)
                addSweepRow({sizeText, cellsText, obstaclesText, {}}, size, cellsToWin, count);
        // The two counts typed for the largest board, then the size lowered: Accept bounds
        // them again against the size the game gets.
        addSweepRow({"48", "48", QString::number(obstacleLimit(48)), sizeText}, size, size, limit);
    }
    // Sizes beyond the box's bounds, and fractions, which the game rounds half to even.
    addSweepRow({"0", "1", "0", {}}, 1, 1, 0);
    addSweepRow({"49", "48", "2074", {}}, 48, 48, obstacleLimit(48));
    addSweepRow({"2.5", "3", "6", {}}, 2, 2, obstacleLimit(2));
    // While typing, the box bounds the count by the size as typed: 0.9 x 47.5 x 47.5 is 2031.
    addSweepRow({"47.5", "48", "2074", {}}, 48, 48, 2031);
    addSweepRow({"1.5", "2", "2", {}}, 2, 2, 2);
}

void tst_settingsSweep::everyAcceptedSettingSetsUpItsGame()
{
    QFETCH(QString, sizeText);
    QFETCH(QString, cellsText);
    QFETCH(QString, obstaclesText);
    QFETCH(QString, sizeAfterwards);
    QFETCH(int, size);
    QFETCH(int, cellsToWin);
    QFETCH(int, obstacles);

    const SweptGame game(m_styles.path(), {sizeText, cellsText, obstaclesText, sizeAfterwards});

    const State &state = game.state;
    QVERIFY(state.game.GameActive);
    QCOMPARE(state.settings.BoardWidth, size);
    QCOMPARE(state.settings.BoardHeight, size);
    QCOMPARE(state.field.Board.width(), size);
    QCOMPARE(state.settings.CellsToWin, cellsToWin);
    QCOMPARE(state.settings.ObstacleCount, obstacles);
    QCOMPARE(obstaclesOnBoard(state), obstacles);
    QCOMPARE(state.game.FreeCells, size * size - obstacles);
}

void tst_settingsSweep::gamesArePlayedToTheirEnd_data()
{
    addSweepColumns();
    addSweepRow({"1", "1", "0", {}}, 1, 1, 0);
    addSweepRow({"3", "3", "0", {}}, 3, 3, 0);
    addSweepRow({"3", "4", "8", {}}, 3, 3, 8);
    addSweepRow({"8", "4", "12", {}}, 8, 4, 12);
    addSweepRow({"17", "17", "99999", {}}, 17, 17, obstacleLimit(17));
    addSweepRow({"48", "48", "0", {}}, 48, 48, 0);
    addSweepRow({"48", "5", "2074", {}}, 48, 5, obstacleLimit(48));
    addSweepRow({"48", "48", "2074", "20"}, 20, 20, obstacleLimit(20));
}

void tst_settingsSweep::gamesArePlayedToTheirEnd()
{
    QFETCH(QString, sizeText);
    QFETCH(QString, cellsText);
    QFETCH(QString, obstaclesText);
    QFETCH(QString, sizeAfterwards);
    QFETCH(int, size);
    SweptGame game(m_styles.path(), {sizeText, cellsText, obstaclesText, sizeAfterwards});
    const State &state = game.state;
    QCOMPARE(state.settings.BoardWidth, size);
    game.host.take();

    game.playToTheEnd();

    QVERIFY(!state.game.GameActive);
    const QStringList results = game.host.callsStartingWith(QStringLiteral("box "));
    QCOMPARE(results.size(), 1);
    if (results.first() == QLatin1String("box It's a tie!"))
        QCOMPARE(state.game.MovesMade, state.game.FreeCells);
    else
        QVERIFY(results.first().endsWith(QLatin1String(" won the game!")));
}

QTEST_MAIN(tst_settingsSweep)
#include "tst_settingsSweep.moc"
