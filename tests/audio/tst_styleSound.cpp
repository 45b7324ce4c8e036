// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "core/modGame.h"
#include "core/styleFileNames.h"
#include "recordingHost.h"
#include "audio/soundPlayer.h"
#include "audio/styleSound.h"

#include <QSignalSpy>
#include <QTest>

// Which sound files the game's events ask the one sound player for, in order.
class tst_styleSound : public QObject {
    Q_OBJECT
private slots:
    void eventsRequestTheirSounds_data();
    void eventsRequestTheirSounds();
    void refusedClickSoundIsTheStyles();
};

namespace {

// The tests compare the paths asked for, not what is heard, so no sound files are put here.
const QString stylesFolder = QStringLiteral("/styles");

// The game's sounds played by the style's sound player; the rest recorded.
class SoundingHost : public RecordingHost {
public:
    // The test sets the style and the sound switch after building this host and expects the
    // requests to follow them. The state therefore has to outlive the host, and settings copied
    // here would be out of date.
    explicit SoundingHost(const State &state) : sound(state.settings, stylesFolder) {}

    void PlayStyleSound(const QString &file) override { sound.PlayStyleSound(file); }

    StyleSound sound;
};

// Every request, as its path inside the styles folder ("Walnut/mark.wav").
QStringList requested(const QSignalSpy &spy)
{
    QStringList files;
    // The extra 1 takes the slash too: "/styles" has 7 characters, so 8 are removed from
    // "/styles/Walnut/mark.wav" and "Walnut/mark.wav" is left.
    for (const QList<QVariant> &call : spy)
        files << call.at(0).toString().remove(0, stylesFolder.size() + 1);
    return files;
}

// A sound file's path inside the styles folder.
QString inStyle(const char *style, std::string_view file)
{
    return QLatin1String(style) + QLatin1Char('/') + styleFiles::name(file);
}

} // namespace

void tst_styleSound::eventsRequestTheirSounds_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("playSounds");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QStringList>("files");

    // An X at (3, 0) completes the top row of four; (0, 0) is already taken, which makes it the
    // refused square.
    const QStringList almostRow = {"XXX.", "OO..", "....", "...."};
    const QStringList almostFull = {"XOX", "XOO", "OX."};   // the last cell makes no line
    using styleFiles::Lose, styleFiles::Mark, styleFiles::No, styleFiles::Win;
    QTest::newRow("a mark") << "Walnut" << true << emptyBoard(4) << QPoint(0, 0)
                            << QStringList{inStyle("Walnut", Mark)};
    QTest::newRow("a winning mark: mark, then win") << "Walnut" << true << almostRow << QPoint(3, 0)
                                                    << QStringList{inStyle("Walnut", Mark), inStyle("Walnut", Win)};
    QTest::newRow("a tie: mark, then lose") << "Neon" << true << almostFull << QPoint(2, 2)
                                            << QStringList{inStyle("Neon", Mark), inStyle("Neon", Lose)};
    QTest::newRow("a refused square: no") << "Walnut" << true << almostRow << QPoint(0, 0)
                                          << QStringList{inStyle("Walnut", No)};
    // The name is compared with its case: only "Default" is silent. The silent rows use the same
    // winning click as this one, so their silence comes from the settings and not from a click
    // without an event.
    QTest::newRow("lower-case default is a style") << "default" << true << almostRow << QPoint(3, 0)
                                                   << QStringList{inStyle("default", Mark), inStyle("default", Win)};
    QTest::newRow("Default is silent") << "Default" << true << almostRow << QPoint(3, 0) << QStringList{};
    QTest::newRow("sounds off are silent") << "Walnut" << false << almostRow << QPoint(3, 0) << QStringList{};
}

void tst_styleSound::eventsRequestTheirSounds()
{
    QFETCH(QString, style);
    QFETCH(bool, playSounds);
    QFETCH(QStringList, board);
    QFETCH(QPoint, click);
    QFETCH(QStringList, files);
    State state;
    SoundingHost host(state);
    state.settings.StyleName = style;
    state.settings.PlaySounds = playSounds;
    // The 3 x 3 board needs three in a row, the 4 x 4 boards four.
    state.settings.CellsToWin = int16_t(board.size() == 3 ? 3 : 4);
    setBoard(state, board);
    state.game.GameActive = true;
    // setBoard fills in the squares but not the counters, so the marks already there are counted
    // here: 5 for almostRow, 8 for almostFull.
    state.game.MovesMade = int16_t(boardText(state).count(QLatin1Char('X')) + boardText(state).count(QLatin1Char('O')));
    // Squares already marked are included. On almostFull this gives 9, and the click makes the
    // ninth move, which fills the board and ends in a tie.
    state.game.FreeCells = int16_t(board.size() * board.size());
    // The spy has to be connected before the click, as it records only signals sent after it was
    // made.
    QSignalSpy spy(&host.sound.player(), &SoundPlayer::playRequested);

    modGame::chooseSquare(state, host, int16_t(click.x()), int16_t(click.y()));

    // Comparing whole lists checks the order as well, mark before win or lose, and that nothing
    // more was requested.
    QCOMPARE(requested(spy), files);
}

void tst_styleSound::refusedClickSoundIsTheStyles()
{
    Settings settings;
    settings.StyleName = QStringLiteral("Neon");
    settings.PlaySounds = true;
    StyleSound sound(settings, stylesFolder);
    QSignalSpy spy(&sound.player(), &SoundPlayer::playRequested);
    const QString no = styleFiles::name(styleFiles::No);
    sound.PlayStyleSound(no);
    sound.PlayStyleSound(no);   // a second request while the first may still play
    // Both requests have to arrive: the second is neither dropped nor merged with the first,
    // though it names the same file.
    QCOMPARE(requested(spy), (QStringList{inStyle("Neon", styleFiles::No), inStyle("Neon", styleFiles::No)}));
}

QTEST_MAIN(tst_styleSound)
#include "tst_styleSound.moc"
