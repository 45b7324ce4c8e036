// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "core/modDefs.h"
#include "core/modMain.h"
#include "modalAnswer.h"
#include "projectVersion.h"
#include "ui/frmMain.h"
#include "ui/frmNewGame.h"
#include "stylefiles/testStyleFolder.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The real program, except that it tells when it would end the process instead of ending it.
class TestProgram : public Program {
public:
    using Program::Program;

    // EndProcess sets it and cleanup reads it. Each test function gets a new TestProgram, so it
    // starts out false every time.
    bool endAsked = false;

    void EndProcess() override { endAsked = true; }
};

// Accepts the new-game dialog when a modal window next opens, once fill has filled it in;
// the dialog accepted lands in accepted, which stays null when the window was another.
void acceptTheDialog(QPointer<frmNewGame> &accepted,
                     const std::function<void(frmNewGame &)> &fill = [](frmNewGame &) {})
{
    // The answer is set up before the dialog opens, because a modal dialog holds up the code that
    // opens it. The callback keeps a reference to accepted, so the caller's pointer has to live
    // until the modal was answered; fill is copied, since the default argument is gone once this
    // function returns.
    answerNextModal([&accepted, fill](QWidget *modal) {
        accepted = qobject_cast<frmNewGame *>(modal);
        if (!accepted)
            return;
        // Filling comes before the click, so that the values are in the fields when the dialog is
        // accepted.
        fill(*accepted);
        accepted->cmdAccept->click();
    });
}

QStringList logLines(const Program &program)
{
    // An empty log gives a list of one empty string, not an empty list, so last() may be called on
    // the result.
    return program.mainWindow()->rtfLog->toPlainText().split(QLatin1Char('\n'));
}

// The caption a window has each time it is shown.
class CaptionAtShow : public QObject {
public:
    QStringList captions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            captions << static_cast<QWidget *>(watched)->windowTitle();
        return false;
    }
};

// Starts the program and runs the event loop until its first game is active; false when
// that did not come.
bool startTheProgram(State &state, Program &program)
{
    modMain::Main(state, program);
    return QTest::qWaitFor([&state] { return state.game.GameActive; });
}

} // namespace

class tst_startUp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstGameIsSetUpAndCaptioned();
    void firstGameStartsOnceTheEventLoopRuns();
    void mainWindowIsSeenOnceTheFirstGameIsActive();
    void windowsShowTheApplicationIcon();
    void newGameDuringAGameAsksFirst_data();
    void newGameDuringAGameAsksFirst();

private:
    TestStyles m_styles;   // the program's styles folder, empty: every game is in the drawn style
    State m_state;
    // Declared last, so that it is destroyed before the state and the styles folder it was built
    // with.
    std::unique_ptr<TestProgram> m_program;
};

void tst_startUp::init()
{
    // The same State object serves all the test functions, so its defaults are put back before a
    // program is built on it.
    modDefs::InitDefaults(m_state);
    m_program = std::make_unique<TestProgram>(m_state, m_styles.path());
}

void tst_startUp::cleanup()
{
    // Read before reset(), as the flag goes with the program. Both checks wait until after the
    // reset, so that a failed one still leaves the program destroyed before the next test.
    const bool endAsked = m_program->endAsked;
    m_program.reset();
    QVERIFY2(!endAsked, "the process must not end during start-up");
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_startUp::firstGameIsSetUpAndCaptioned()
{
    QPointer<frmNewGame> dialog;
    QWidget *dialogParent = nullptr;
    acceptTheDialog(dialog, [&dialogParent](frmNewGame &shown) {
        dialogParent = shown.parentWidget();
        shown.txtPlayer1Name->setText(QStringLiteral("Ann"));
    });

    QVERIFY(startTheProgram(m_state, *m_program));

    frmMain *window = m_program->mainWindow();
    QVERIFY(window);
    QVERIFY(dialog);
    QCOMPARE(dialogParent, window);   // above the main window, not in the task bar
    const QStringList log = logLines(*m_program);
    QCOMPARE(log.mid(0, 3), (QStringList{QStringLiteral("** Log module initialised."),
                                         QStringLiteral("** Net module initialised."),
                                         QStringLiteral("** Starting new game...")}));
    QCOMPARE(log.last(), QStringLiteral("** Game is now active."));
    QCOMPARE(window->windowTitle(), QStringLiteral("Krellum ") + projectVersionText());
    QVERIFY(window->isVisible());
    QCOMPARE(window->lblCurrentPlayer->text(), QStringLiteral("Ann"));
    QCOMPARE(window->lblCurrentTurn->text(), QStringLiteral("1"));
    QVERIFY(m_state.game.GameActive);
}

// Start-up returns before the first dialog shows, and the dialog is shown from the event loop,
// which handles whatever else is due meanwhile: here a timer started before the program.
void tst_startUp::firstGameStartsOnceTheEventLoopRuns()
{
    QTimer timer;
    timer.setInterval(1);
    bool firedWhileTheDialogShowed = false;
    connect(&timer, &QTimer::timeout, [&] {
        firedWhileTheDialogShowed = qobject_cast<frmNewGame *>(QApplication::activeModalWidget()) != nullptr;
        if (firedWhileTheDialogShowed)
            timer.stop();
    });
    timer.start();

    modMain::Main(m_state, *m_program);

    QVERIFY(m_program->newGameDialog()->isHidden());
    QCOMPARE(logLines(*m_program), (QStringList{QStringLiteral("** Log module initialised."),
                                                QStringLiteral("** Net module initialised.")}));
    QTRY_VERIFY(firedWhileTheDialogShowed);
    QVERIFY(!m_state.game.GameActive);
    QPointer<frmNewGame> dialog;
    acceptTheDialog(dialog);
    QTRY_VERIFY(m_state.game.GameActive);
    QVERIFY(dialog);
}

// The main window first shows when the dialog is accepted, with its designed caption, and
// takes the caption with the version once the first game is active.
void tst_startUp::mainWindowIsSeenOnceTheFirstGameIsActive()
{
    QPointer<frmNewGame> dialog;
    bool hiddenDuringTheDialog = false;
    acceptTheDialog(dialog, [&](frmNewGame &) { hiddenDuringTheDialog = m_program->mainWindow()->isHidden(); });

    modMain::Main(m_state, *m_program);
    CaptionAtShow shown;
    m_program->mainWindow()->installEventFilter(&shown);
    QTRY_VERIFY(m_state.game.GameActive);

    QVERIFY(dialog);
    QVERIFY(hiddenDuringTheDialog);
    QCOMPARE(shown.captions, QStringList{QStringLiteral("Krellum")});
    QCOMPARE(m_program->mainWindow()->windowTitle(), QStringLiteral("Krellum Version 0.2 Build 19"));
}

void tst_startUp::windowsShowTheApplicationIcon()
{
    setApplicationIcon();
    const QImage drawn = QImage(QStringLiteral(":/icons/48/org.krellum.Krellum.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!drawn.isNull());
    QPointer<frmNewGame> dialog;
    acceptTheDialog(dialog);

    QVERIFY(startTheProgram(m_state, *m_program));

    QVERIFY(dialog);
    QCOMPARE(dialog->windowIcon().pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32), drawn);
    QCOMPARE(m_program->mainWindow()->windowIcon().pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32), drawn);
}

void tst_startUp::newGameDuringAGameAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("no") << int(QMessageBox::No) << QStringList{};
    QTest::newRow("yes") << int(QMessageBox::Yes)
                         << QStringList{QStringLiteral("** Starting new game..."), QStringLiteral("** Game is now active.")};
}

void tst_startUp::newGameDuringAGameAsksFirst()
{
    QFETCH(int, answer);
    QPointer<frmNewGame> firstDialog;
    acceptTheDialog(firstDialog);
    QVERIFY(startTheProgram(m_state, *m_program));
    QVERIFY(firstDialog);
    const QStringList before = logLines(*m_program);
    QString question;
    QPointer<frmNewGame> secondDialog;
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        question = box->text();
        if (answer == QMessageBox::Yes)
            acceptTheDialog(secondDialog);
        box->button(QMessageBox::StandardButton(answer))->click();
    });

    m_program->mainWindow()->mnuGameNew->trigger();
    QVERIFY(waitUntilAnswered());

    QCOMPARE(question, QStringLiteral("Are you sure you want to end the current game?"));
    if (answer == QMessageBox::Yes)
        QVERIFY(secondDialog);
    QTEST(logLines(*m_program).mid(before.size()), "added");
}

QTEST_MAIN(tst_startUp)
#include "tst_startUp.moc"
