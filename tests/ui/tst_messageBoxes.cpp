#include "modalAnswer.h"
#include "ui/messageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// What a user sees of a message box.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat textFormat;
    int icon;
    int buttons;
    int defaultButton;
};

SeenBox seen(const QMessageBox &box)
{
    return {box.windowTitle(),
            box.text(),
            box.textFormat(),
            int(box.icon()),
            int(box.standardButtons()),
            int(box.standardButton(box.defaultButton()))};
}

} // namespace

class tst_messageBoxes : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void boxesAsDesigned_data();
    void boxesAsDesigned();
};

void tst_messageBoxes::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_messageBoxes::boxesAsDesigned_data()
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

void tst_messageBoxes::boxesAsDesigned()
{
    QFETCH(std::function<bool()>, show);
    QFETCH(int, answer);
    std::optional<SeenBox> box;
    answerNextModal([&](QWidget *modal) {
        auto *messageBox = qobject_cast<QMessageBox *>(modal);
        if (!messageBox) {
            modal->close();
            return;
        }
        box = seen(*messageBox);
        messageBox->button(QMessageBox::StandardButton(answer))->click();
    });

    QTEST(show(), "result");

    QVERIFY(box);
    QCOMPARE(box->title, QStringLiteral("Krellum"));
    QTEST(box->text, "text");
    QCOMPARE(box->textFormat, Qt::PlainText);
    QTEST(box->icon, "icon");
    QTEST(box->buttons, "buttons");
    QTEST(box->defaultButton, "defaultButton");
}

QTEST_MAIN(tst_messageBoxes)
#include "tst_messageBoxes.moc"
