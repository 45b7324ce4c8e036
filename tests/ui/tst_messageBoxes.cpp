// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "modalAnswer.h"
#include "ui/messageBoxes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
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
    // The enums are kept as plain ints because QTEST needs the compared value to have exactly the
    // type of the data column, and those columns are declared as int.
    int icon;
    int buttons;
    int defaultButton;
};

// Copies the values out, so they can still be compared after the box has closed. The braces fill
// SeenBox by position, and its last three fields are all ints, so two swapped ones would compile
// without a word.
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
    void titleHasRoomInTheTitleBar_data();
    void titleHasRoomInTheTitleBar();
    void boxesTakeTheWindowsFont_data();
    void boxesTakeTheWindowsFont();
};

void tst_messageBoxes::cleanup()
{
    // A box that a test left open would be answered in place of the next test's own, so it is
    // reported with the row that left it.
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

    const Show confirm = [] {
        bool yes = false;
        messageBoxes::confirmEndGame(nullptr, [&yes] { yes = true; });
        return waitUntilAnswered() && yes;
    };
    const QString question = QStringLiteral("Are you sure you want to end the current game?");
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("confirm, yes") << confirm << question << int(QMessageBox::Question) << yesNo
                                  << int(QMessageBox::Yes) << int(QMessageBox::Yes) << true;
    QTest::newRow("confirm, no") << confirm << question << int(QMessageBox::Question) << yesNo
                                 << int(QMessageBox::Yes) << int(QMessageBox::No) << false;
    QTest::newRow("win, markup shown as text")
        << Show([] {
               messageBoxes::showResult(nullptr, QStringLiteral("<b>Qel</b> won the game!"));
               return waitUntilAnswered();
           })
        << QStringLiteral("<b>Qel</b> won the game!") << int(QMessageBox::Information) << int(QMessageBox::Ok)
        << int(QMessageBox::Ok) << int(QMessageBox::Ok) << true;
}

void tst_messageBoxes::boxesAsDesigned()
{
    QFETCH(std::function<bool()>, show);
    QFETCH(int, answer);
    std::optional<SeenBox> box;
    // This has to be set up before show(), which comes back only when the box has been answered.
    // Any other modal widget is closed so that the run goes on, and box then stays empty and fails
    // the check below.
    answerNextModal([&](QWidget *modal) {
        auto *messageBox = qobject_cast<QMessageBox *>(modal);
        if (!messageBox) {
            modal->close();
            return;
        }
        // Read before the click, because the click ends the box.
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

void tst_messageBoxes::titleHasRoomInTheTitleBar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("points");
    for (const qreal points : {8.0, 14.0}) {
        // In the language the test runs in, as the game words them.
        QTest::addRow("a tie, %g points", points) << QCoreApplication::translate("modGame", "It's a tie!") << points;
        QTest::addRow("a short name won, %g points", points)
            << QCoreApplication::translate("modGame", "%1 won the game!").arg(QStringLiteral("Al")) << points;
    }
}

// A window manager's title bar shows the title between the window's icon and up to three
// buttons, each at least one and a half lines of the title's bold text square, and elides
// what does not fit there.
void tst_messageBoxes::titleHasRoomInTheTitleBar()
{
    QFETCH(QString, text);
    QFETCH(qreal, points);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    int width = 0;
    int needed = 0;
    answerNextModal([&](QWidget *modal) {
        QFont titleFont = modal->font();
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        needed = metrics.horizontalAdvance(modal->windowTitle()) + 4 * metrics.height() * 3 / 2;
        width = modal->width();
        static_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
    });

    messageBoxes::showResult(nullptr, text);
    QVERIFY(waitUntilAnswered());

    QApplication::setFont(before);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px wide, the title needs %2").arg(width).arg(needed)));
}

void tst_messageBoxes::boxesTakeTheWindowsFont_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("over a window") << true;
    QTest::newRow("without a window") << false;
}

// The desktop's font (here 14 points) is not the windows' designed 8 points; the box's text
// and buttons show in the windows' font, over a window or on their own.
void tst_messageBoxes::boxesTakeTheWindowsFont()
{
    QFETCH(bool, withParent);
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSizeF(14);
    QApplication::setFont(desktop);
    QWidget window;
    QFont designed = desktop;
    designed.setPointSizeF(8);
    window.setFont(designed);
    QList<qreal> shown;
    answerNextModal([&](QWidget *modal) {
        auto *box = static_cast<QMessageBox *>(modal);
        for (const QWidget *part : box->findChildren<QWidget *>())
            if (qobject_cast<const QLabel *>(part) || qobject_cast<const QAbstractButton *>(part))
                shown << part->font().pointSizeF();
        box->button(QMessageBox::Ok)->click();
    });

    messageBoxes::showResult(withParent ? &window : nullptr, QStringLiteral("It's a tie!"));
    const bool answered = waitUntilAnswered();

    QApplication::setFont(before);
    QVERIFY(answered);
    QVERIFY(!shown.isEmpty());
    for (const qreal points : shown)
        QCOMPARE(points, 8.0);
}

QTEST_MAIN(tst_messageBoxes)
#include "tst_messageBoxes.moc"
