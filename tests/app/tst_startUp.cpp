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

#include <functional>
#include <memory>

namespace {

// The real program, except that it tells when it would end the process instead of ending it.
class TestProgram : public Program {
public:
    using Program::Program;

    bool endAsked = false;

    void EndProcess() override { endAsked = true; }
};

// Accepts the new-game dialog when a modal window next opens, once fill has filled it in;
// the dialog accepted lands in accepted, which stays null when the window was another.
void acceptTheDialog(QPointer<frmNewGame> &accepted,
                     const std::function<void(frmNewGame &)> &fill = [](frmNewGame &) {})
{
    answerNextModal([&accepted, fill](QWidget *modal) {
        accepted = qobject_cast<frmNewGame *>(modal);
        if (!accepted)
            return;
        fill(*accepted);
        accepted->cmdAccept->click();
    });
}

QStringList logLines(const Program &program)
{
    return program.mainWindow()->rtfLog->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class tst_startUp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstGameIsSetUpAndCaptioned();
    void windowsShowTheApplicationIcon();
    void newGameDuringAGameAsksFirst_data();
    void newGameDuringAGameAsksFirst();

private:
    TestStyles m_styles;   // the program's styles folder, empty: every game is in the drawn style
    State m_state;
    std::unique_ptr<TestProgram> m_program;
};

void tst_startUp::init()
{
    modDefs::InitDefaults(m_state);
    m_program = std::make_unique<TestProgram>(m_state, m_styles.path());
}

void tst_startUp::cleanup()
{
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

    modMain::Main(m_state, *m_program);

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

void tst_startUp::windowsShowTheApplicationIcon()
{
    setApplicationIcon();
    const QImage drawn = QImage(QStringLiteral(":/icons/48/org.krellum.Krellum.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!drawn.isNull());
    QPointer<frmNewGame> dialog;
    acceptTheDialog(dialog);

    modMain::Main(m_state, *m_program);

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
    modMain::Main(m_state, *m_program);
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

    QCOMPARE(question, QStringLiteral("Are you sure you want to end the current game?"));
    if (answer == QMessageBox::Yes)
        QVERIFY(secondDialog);
    QTEST(logLines(*m_program).mid(before.size()), "added");
}

QTEST_MAIN(tst_startUp)
#include "tst_startUp.moc"
