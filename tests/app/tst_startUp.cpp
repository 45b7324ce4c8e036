#include "frmMain.h"
#include "frmNewGame.h"
#include "modalAnswer.h"
#include "modDefs.h"
#include "modMain.h"
#include "program.h"
#include "programHooks.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstGameIsSetUpAndCaptioned();
    void windowsShowTheApplicationIcon();
    void newGameDuringAGameAsksFirst_data();
    void newGameDuringAGameAsksFirst();
};

namespace {

void acceptTheDialog()
{
    answerNextModal([](QWidget *modal) {
        auto *dialog = qobject_cast<frmNewGame *>(modal);
        QVERIFY(dialog);
        dialog->cmdAccept->click();
    });
}

QStringList logLines()
{
    return program::mainWindow()->rtfLog->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

void StartUpTest::init()
{
    state = State{};
    program::wireHooks();
    hooks.EndProcess = [] { QFAIL("the process must not end during start-up"); };
}

void StartUpTest::cleanup()
{
    hooks.UnloadNewGameDialog();
    delete program::mainWindow();
    hooks = ProgramHooks{};
    state = State{};
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void StartUpTest::firstGameIsSetUpAndCaptioned()
{
    QWidget *dialogParent = nullptr;
    answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<frmNewGame *>(modal);
        QVERIFY(dialog);
        dialogParent = dialog->parentWidget();
        dialog->txtPlayer1Name->setText(QStringLiteral("Ann"));
        dialog->cmdAccept->click();
    });

    modMain::Main();

    frmMain *window = program::mainWindow();
    QVERIFY(window);
    QCOMPARE(dialogParent, window);   // above the main window, not in the task bar
    const QStringList log = window->rtfLog->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(log.mid(0, 3), (QStringList{QStringLiteral("** Log module initialised."),
                                         QStringLiteral("** Net module initialised."),
                                         QStringLiteral("** Starting new game...")}));
    QCOMPARE(log.last(), QStringLiteral("** Game is now active."));
    QCOMPARE(window->windowTitle(), QStringLiteral("Krellum Version 0.2 Build 19"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->lblCurrentPlayer->text(), QStringLiteral("Ann"));
    QCOMPARE(window->lblCurrentTurn->text(), QStringLiteral("1"));
    QVERIFY(state.game.GameActive);
}

void StartUpTest::windowsShowTheApplicationIcon()
{
    program::setApplicationIcon();
    const QImage drawn = QIcon(QStringLiteral(":/org.krellum.Krellum.svg")).pixmap(48).toImage();
    QVERIFY(!drawn.isNull());
    QWidget *dialog = nullptr;
    answerNextModal([&dialog](QWidget *modal) {
        dialog = modal;
        qobject_cast<frmNewGame *>(modal)->cmdAccept->click();
    });

    modMain::Main();

    QVERIFY(dialog);
    QCOMPARE(dialog->windowIcon().pixmap(48).toImage(), drawn);
    QCOMPARE(program::mainWindow()->windowIcon().pixmap(48).toImage(), drawn);
}

void StartUpTest::newGameDuringAGameAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("no") << int(QMessageBox::No) << QStringList{};
    QTest::newRow("yes") << int(QMessageBox::Yes)
                         << QStringList{QStringLiteral("** Starting new game..."), QStringLiteral("** Game is now active.")};
}

void StartUpTest::newGameDuringAGameAsksFirst()
{
    QFETCH(int, answer);
    acceptTheDialog();
    modMain::Main();
    const QStringList before = logLines();
    answerNextModal([answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Are you sure you want to end the current game?"));
        if (answer == QMessageBox::Yes)
            acceptTheDialog();
        box->button(QMessageBox::StandardButton(answer))->click();
    });

    program::mainWindow()->mnuGameNew->trigger();

    QTEST(logLines().mid(before.size()), "added");
}

QTEST_MAIN(StartUpTest)
#include "tst_startUp.moc"

