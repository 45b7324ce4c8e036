#include "messageBoxes.h"
#include "modalAnswer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void boxesAsDesigned_data();
    void boxesAsDesigned();
};

void MessageBoxesTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void MessageBoxesTest::boxesAsDesigned_data()
{
    using Show = std::function<bool()>;
    QTest::addColumn<Show>("show");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");

    const Show confirm = [] { return messageBoxes::confirmEndGame(nullptr); };
    const QString question = QStringLiteral("Are you sure you want to end the current game?");
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("confirm, yes") << confirm << question << int(QMessageBox::Question) << yesNo
                                  << int(QMessageBox::Yes) << int(QMessageBox::Yes) << true;
    QTest::newRow("confirm, no") << confirm << question << int(QMessageBox::Question) << yesNo
                                 << int(QMessageBox::Yes) << int(QMessageBox::No) << false;
    QTest::newRow("win, markup shown as text")
        << Show([] {
               messageBoxes::showResult(nullptr, QStringLiteral("<b>Qel</b> won the game!"));
               return true;
           })
        << QStringLiteral("<b>Qel</b> won the game!") << int(QMessageBox::Information) << int(QMessageBox::Ok)
        << int(QMessageBox::Ok) << int(QMessageBox::Ok) << true;
}

void MessageBoxesTest::boxesAsDesigned()
{
    QFETCH(std::function<bool()>, show);
    QFETCH(int, answer);
    const auto inspect = [](QMessageBox *box) {
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Krellum"));
        QTEST(box->text(), "text");
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QTEST(int(box->icon()), "icon");
        QTEST(int(box->standardButtons()), "buttons");
        QTEST(int(box->standardButton(box->defaultButton())), "defaultButton");
    };
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        inspect(box);
        if (box)
            box->button(QMessageBox::StandardButton(answer))->click();
        else
            modal->close();
    });

    QTEST(show(), "result");
}

QTEST_MAIN(MessageBoxesTest)
#include "tst_messageBoxes.moc"
