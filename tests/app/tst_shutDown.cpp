// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "core/modDefs.h"
#include "core/modMain.h"
#include "modalAnswer.h"
#include "stylefiles/testStyleFolder.h"
#include "ui/frmMain.h"
#include "ui/frmNewGame.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Ending the program ends the application's event loop for good, so this runs in a program of
// its own, which plays the application's loop with a loop of its own.

namespace {

// The real program, which tells how often its style is released, and what is asked of it after.
class WatchedProgram : public Program {
public:
    using Program::Program;

    int releases = 0;
    int redrawsAfterTheRelease = 0;

    void ReleaseStyle() override
    {
        ++releases;
        Program::ReleaseStyle();
    }
    void RedrawBoard() override
    {
        redrawsAfterTheRelease += releases;
        Program::RedrawBoard();
    }
};

} // namespace

class tst_shutDown : public QObject {
    Q_OBJECT
private slots:
    void exitEndsTheEventLoopAtOnce();
};

// Game > Exit, with a second close and a repaint already queued: the loop returns with the
// program's success, the style is released and the dialog unloaded once, and nothing queued
// is handled any more.
void tst_shutDown::exitEndsTheEventLoopAtOnce()
{
    TestStyles styles;
    State state;
    WatchedProgram program(state, styles.path());
    answerNextModal([](QWidget *modal) { static_cast<frmNewGame *>(modal)->cmdAccept->click(); });
    modMain::Main(state, program);
    QVERIFY(QTest::qWaitFor([&state] { return state.game.GameActive; }));
    frmMain *window = program.mainWindow();

    QEventLoop loop;
    QTimer::singleShot(10'000, &loop, [&loop] { loop.exit(1); });
    QTimer::singleShot(0, window, [window] {
        QCoreApplication::postEvent(window, new QCloseEvent);
        window->requestPaint();
        window->mnGameExit->trigger();
    });
    const int result = loop.exec();

    QCOMPARE(result, 0);
    QCOMPARE(program.releases, 1);
    QCOMPARE(program.redrawsAfterTheRelease, 0);
    QVERIFY(!program.newGameDialog());
    QCoreApplication::processEvents();   // what is still queued, as a program would meet it on its way out
    QCOMPARE(program.releases, 1);
    QCOMPARE(program.redrawsAfterTheRelease, 0);
}

QTEST_MAIN(tst_shutDown)
#include "tst_shutDown.moc"
