/*
 * Plays single moves on prepared boards and checks which sound files they request, and in what
 * order. The move goes through PlaceMark to the PlayStyleSound hook, which the test points at the
 * real modUtil::PlayStyleSound, and from there to the shared player, whose playRequested signal a
 * spy records. Nothing is checked by ear; the requested paths are the result. The tests work on
 * the global state and hooks, so each sets the fields it depends on before it acts.
 */
#include "boardText.h"
#include "modGame.h"
#include "recordingHooks.h"
#include "soundPlayer.h"
#include "styleFolder.h"
#include "styleSound.h"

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

// Every request, as its path inside the styles folder ("Walnut/mark.wav").
QStringList requested(const QSignalSpy &spy)
{
    // The slash belongs to the prefix, so a sibling folder whose name merely begins the same does
    // not match. A path outside the folder is kept whole and shows up in the failed comparison.
    const QString folder = stylesFolder() + QLatin1Char('/');
    QStringList files;
    for (const QList<QVariant> &call : spy) {
        const QString path = call.at(0).toString();
        files << (path.startsWith(folder) ? path.mid(folder.size()) : path);
    }
    return files;
}

} // namespace

void tst_styleSound::eventsRequestTheirSounds_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("playSounds");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QStringList>("files");

    const QStringList almostRow = {"XXX.", "OO..", "....", "...."};
    const QStringList almostFull = {"XOX", "XOO", "OX."};   // the last cell makes no line
    QTest::newRow("a mark") << "Walnut" << true << QStringList{"....", "....", "....", "...."} << QPoint(0, 0)
                            << QStringList{"Walnut/mark.wav"};
    QTest::newRow("a winning mark: mark, then win") << "Walnut" << true << almostRow << QPoint(3, 0)
                                                    << QStringList{"Walnut/mark.wav", "Walnut/win.wav"};
    QTest::newRow("a tie: mark, then lose") << "Neon" << true << almostFull << QPoint(2, 2)
                                            << QStringList{"Neon/mark.wav", "Neon/lose.wav"};
    // PlaceMark requests nothing for an occupied square; the sound of a refused click is covered
    // by refusedClickSoundIsTheStyles.
    QTest::newRow("a refused square asks nothing itself") << "Walnut" << true << almostRow << QPoint(0, 0)
                                                          << QStringList{};
    QTest::newRow("lower-case default is a style") << "default" << true << almostRow << QPoint(3, 0)
                                                   << QStringList{"default/mark.wav", "default/win.wav"};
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
    RecordingHooks recorder;
    // Assigned after the recorder is built, so that this function is the one in place when
    // PlaceMark runs.
    hooks.PlayStyleSound = modUtil::PlayStyleSound;
    state.settings.StyleName = style;
    state.settings.PlaySounds = playSounds;
    state.settings.CellsToWin = int16_t(board.size() == 3 ? 3 : 4);
    setBoard(board);
    state.game.GameActive = true;
    // Derived from the board so that the counts agree: almostFull has 4 X and 4 O, which makes 8
    // moves on 9 squares, and the click fills the last one. FreeCells counts the occupied squares
    // too.
    state.game.MovesMade = int16_t(boardText().count(QLatin1Char('X')) + boardText().count(QLatin1Char('O')));
    state.game.FreeCells = int16_t(board.size() * board.size());
    // A spy records only signals emitted after its construction, so it has to exist before the
    // move.
    QSignalSpy spy(&modUtil::soundPlayer(), &SoundPlayer::playRequested);

    modGame::PlaceMark(int16_t(click.x()), int16_t(click.y()));

    QCOMPARE(requested(spy), files);
}

void tst_styleSound::refusedClickSoundIsTheStyles()
{
    RecordingHooks recorder;
    state.settings.StyleName = QStringLiteral("Neon");
    state.settings.PlaySounds = true;
    QSignalSpy spy(&modUtil::soundPlayer(), &SoundPlayer::playRequested);
    modUtil::PlayStyleSound(QStringLiteral("no.wav"));
    modUtil::PlayStyleSound(QStringLiteral("no.wav"));   // a second request while the first may still play
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(requested(spy), (QStringList{"Neon/no.wav", "Neon/no.wav"}));
}

QTEST_MAIN(tst_styleSound)
#include "tst_styleSound.moc"
