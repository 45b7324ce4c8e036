// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "accessibleName.h"
#include "captionCheck.h"
#include "core/modDefs.h"
#include "modalAnswer.h"
#include "testLanguage.h"
#include "ui/dialogPresets.h"
#include "ui/dialogTitleBar.h"
#include "ui/frmNewGame.h"
#include "stylefiles/styleList.h"
#include "stylefiles/testStyleFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <optional>

namespace {

// The dialog as the program has it after start-up, built and loaded, hidden, with the state
// it writes and an empty styles folder of its own.
struct LoadedDialog {
    // The order of the members matters: the dialog is built from the state and the path of the
    // styles folder, so both must be constructed before it and destroyed after it.
    State state;
    TestStyles styles;
    frmNewGame dialog{state, styles.path()};

    LoadedDialog() { dialog.Form_Load(); }
};

// Shows the dialog modally, as a new game does, and lets fill change it before Accept;
// true when it was the dialog that opened and Accept ended it.
bool showAndAccept(frmNewGame &dialog, const std::function<void(frmNewGame &)> &fill)
{
    QWidget *opened = nullptr;
    // The callback runs inside exec() below, so it may refer to the local variable opened.
    // Clicking Accept right after fill keeps exec() from waiting for a user.
    answerNextModal([&dialog, &opened, fill](QWidget *modal) {
        opened = modal;
        fill(dialog);
        dialog.cmdAccept->click();
    });
    // The operands are evaluated from left to right, so opened is read only after exec() has
    // returned and the callback has set it. With the sides swapped it would still be null.
    return dialog.exec() == QDialog::Accepted && opened == &dialog;
}

// Leaves the dialog on the given tab with the given option chosen, whichever tab was open before.
// The option keeps its choice when the tab is Local, which lets the tests combine a chosen client
// with the Local page.
void chooseMode(frmNewGame &dialog, QRadioButton *option, frmNewGame::Tab tab)
{
    dialog.tabMode->setCurrentIndex(frmNewGame::RemoteTab);   // the options lie on the Remote page
    option->click();
    dialog.tabMode->setCurrentIndex(tab);
}

// What a user sees of the dialog while it is shown: what the boxes hold, which page lies
// open and which controls take input.
struct SeenDialog {
    QString boardSize;
    QString player1Name;
    bool playSounds;
    int tab;
    bool clientChosen;
    // isVisible() is true only while the dialog itself is shown as well, so both page fields mean
    // something only when seen() is called on an open dialog.
    bool localPageShown;
    bool remotePageShown;
    bool boardFrameEnabled;
    bool boardSizeEnabled;
    bool serverPortEnabled;
    bool serverPortCaptionEnabled;
    // These four are expected to be enabled and disabled together, so a test can go through them
    // in one loop.
    QList<bool> clientControlsEnabled;   // the address, its caption, the port, its caption
    bool ownNameEnabled;
};

SeenDialog seen(const frmNewGame &dialog)
{
    // Fills the fields by position. Many neighbours are bools, so a new field must go in at the
    // same place here and in the struct, or the values shift without an error.
    return {dialog.txtBoardSize->text(),
            dialog.txtPlayer1Name->text(),
            dialog.chkPlaySounds->isChecked(),
            dialog.tabMode->currentIndex(),
            dialog.optClient->isChecked(),
            dialog.framLocal->isVisible(),
            dialog.framRemote->isVisible(),
            dialog.framBoard->isEnabled(),
            dialog.txtBoardSize->isEnabled(),
            dialog.txtServerPort->isEnabled(),
            dialog.lblServerPort->isEnabled(),
            {dialog.txtIP->isEnabled(), dialog.lblIP->isEnabled(), dialog.txtClientPort->isEnabled(),
             dialog.lblClientPort->isEnabled()},
            dialog.txtYourName->isEnabled()};
}

// Tries every way out of the shown dialog but Accept; what ended it or would press a
// button, or nothing when the dialog is still open.
QString wayOutButAccept(frmNewGame &dialog)
{
    // The dialog is checked after each attempt, because once it is hidden the later attempts would
    // prove nothing. The first one that succeeds is named in the answer.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    if (!dialog.isVisible())
        return QStringLiteral("Escape ended the dialog");
    dialog.close();   // what the window manager's close asks for
    if (!dialog.isVisible())
        return QStringLiteral("the window manager's close ended the dialog");
    // An auto-default push button becomes the dialog's default when it gets the focus. Accept is
    // therefore focused once before a text box takes the focus, so that a default left behind by
    // this shows up in the checks below.
    dialog.cmdAccept->setFocus();
    dialog.txtBoardSize->setFocus();
    if (dialog.cmdAccept->isDefault())
        return QStringLiteral("Accept is the default button");
    if (dialog.cmdCancel->isDefault())
        return QStringLiteral("Cancel is the default button");
    // In a QDialog, Return in a text box presses the default button. Key_Return is the main key
    // and Key_Enter the one on the keypad, so both are tried.
    QTest::keyClick(dialog.txtBoardSize, Qt::Key_Return);
    QTest::keyClick(dialog.txtPlayer1Name, Qt::Key_Enter);
    if (!dialog.isVisible())
        return QStringLiteral("Enter ended the dialog");
    // A null string stands for no way out, which the caller compares with an empty QString.
    return {};
}

} // namespace

// Most tests build a LoadedDialog of their own, so no text or setting carries over from one row to
// the next. Those that need Accept go through showAndAccept() and then read the state that the
// dialog wrote.
class tst_newGameDialog : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void boxesKeepTheirBoundsWhileTyping_data();
    void boxesKeepTheirBoundsWhileTyping();
    void everyKeystrokeIsChecked();
    void loweringTheSizeLeavesTheOtherBoxes();
    void acceptRoundsAndBoundsTheBoardNumbers_data();
    void acceptRoundsAndBoundsTheBoardNumbers();
    void acceptWritesEverySetting();
    void portsBeyond32BitsAreHeldAtTheEnds_data();
    void portsBeyond32BitsAreHeldAtTheEnds();
    void tabAndOptionChooseModeAndControls_data();
    void tabAndOptionChooseModeAndControls();
    void boardFrameFollowsTheTabWhileClientIsChosen();
    void opensWithTheLocalPageOnTopAndServerChosen();
    void boxesOpenWithTheDesignedTexts_data();
    void boxesOpenWithTheDesignedTexts();
    void secondShowingKeepsTheFirstOnesState();
    void onlyAcceptEndsTheDialog();
    void styleListHoldsExtensionlessEntriesSorted();
    void styleListStartsWithDefault();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void tabVisitsTheControlsInReadingOrder_data();
    void tabVisitsTheControlsInReadingOrder();
    void captionsLeaveRoomToTheirNeighbours_data();
    void captionsLeaveRoomToTheirNeighbours();
    void controlsStayWholeAndInLine_data();
    void controlsStayWholeAndInLine();
    void textsShowWholeAndNothingOverlaps_data();
    void textsShowWholeAndNothingOverlaps();
    void opensCentredOnTheScreenEveryTime();
    void presetsAreTypedIntoTheBoxes();
    void presetModeOpensTheRemoteTab();
    void ownTitleBarOnlyOnWayland();
    void ownTitleBarLeavesTheControlsWhole();
};

void tst_newGameDialog::cleanup()
{
    // A window still open here would be in the way of the next test's modal dialog, so the row
    // that left it fails.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_newGameDialog::boxesKeepTheirBoundsWhileTyping_data()
{
    // The column holds the object name of the box, by which the test finds it. The size is a
    // column of its own because the bounds of the other two boxes depend on it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Text without a number counts as 0 and is then raised to the lower bound, which is 1 for the
    // size and the cells to win but 0 for the obstacles.
    QTest::newRow("size cleared") << "txtBoardSize" << "8" << "" << "1";
    QTest::newRow("size without a number") << "txtBoardSize" << "8" << "abc" << "1";
    QTest::newRow("size 0") << "txtBoardSize" << "8" << "0" << "1";
    QTest::newRow("size negative") << "txtBoardSize" << "8" << "-3" << "1";
    QTest::newRow("size 48") << "txtBoardSize" << "8" << "48" << "48";
    QTest::newRow("size 49") << "txtBoardSize" << "8" << "49" << "48";
    // 1e400 is larger than a double can hold, and must still end at the upper bound like any other
    // number that is too big.
    QTest::newRow("size huge") << "txtBoardSize" << "8" << "1e400" << "48";
    // While typing, only the bounds are enforced. A fraction or trailing letters stay in the box
    // as long as the number in front is in range, and rounding waits for Accept.
    QTest::newRow("size with a fraction kept") << "txtBoardSize" << "8" << "4.5" << "4.5";
    QTest::newRow("size with garbage kept") << "txtBoardSize" << "8" << "7x" << "7x";
    QTest::newRow("cells to win above size") << "txtCellsWin" << "8" << "9" << "8";
    QTest::newRow("cells to win at size") << "txtCellsWin" << "8" << "8" << "8";
    QTest::newRow("cells to win 0") << "txtCellsWin" << "8" << "0" << "1";
    QTest::newRow("cells to win cleared") << "txtCellsWin" << "8" << "" << "1";
    // The bound is the size as typed, not its rounded value: 5 is above 4.5, so the box shows 4.5
    // and not 4.
    QTest::newRow("cells to win above a fractional size") << "txtCellsWin" << "4.5" << "5" << "4.5";
    // The obstacle limits in these rows agree with nine tenths of the cells, rounded with halves
    // going to the even number. Size 8 gives 64 * 0.9 = 57.6, so 58; size 5 gives 22.5, so 22;
    // size 1 gives 0.9, so 1; size 48 gives 2073.6, so 2074.
    QTest::newRow("obstacles above the limit") << "txtObstacles" << "8" << "60" << "58";
    QTest::newRow("obstacles at the limit") << "txtObstacles" << "8" << "58" << "58";
    QTest::newRow("obstacles negative") << "txtObstacles" << "8" << "-1" << "0";
    QTest::newRow("obstacles limit for size 5") << "txtObstacles" << "5" << "23" << "22";
    QTest::newRow("obstacles limit for size 2") << "txtObstacles" << "2" << "5" << "4";
    QTest::newRow("obstacles limit for size 1") << "txtObstacles" << "1" << "2" << "1";
    QTest::newRow("obstacles limit for size 48") << "txtObstacles" << "48" << "3000" << "2074";
    // &H40 is 64 in hexadecimal. That is above the 58 allowed for size 8, so the box must read the
    // notation as a number and not as text without one.
    QTest::newRow("obstacles in hexadecimal") << "txtObstacles" << "8" << "&H40" << "58";
}

void tst_newGameDialog::boxesKeepTheirBoundsWhileTyping()
{
    QFETCH(QString, box);
    QFETCH(QString, size);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // The size goes in first, since the other boxes are measured against the size that stands when
    // they are edited. For the size rows this only sets a start value.
    dialog.txtBoardSize->setText(size);
    auto *edited = dialog.findChild<QLineEdit *>(box);

    // setText() emits textChanged but not textEdited, so the correction has to work for text set
    // by the program as well as for keys pressed.
    edited->setText(typed);

    QCOMPARE(edited->text(), shown);
}

void tst_newGameDialog::everyKeystrokeIsChecked()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // With the old text selected, the first key replaces it instead of being added to it.
    dialog.txtObstacles->selectAll();
    // "6" stands, "60" is turned into "58", and the last key makes that "585", which is brought
    // back to "58" again.
    QTest::keyClicks(dialog.txtObstacles, QStringLiteral("605"));   // "60" is already too many
    QCOMPARE(dialog.txtObstacles->text(), QStringLiteral("58"));
}

void tst_newGameDialog::loweringTheSizeLeavesTheOtherBoxes()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // Both values are the highest allowed for size 8, the size the dialog opens with. Size 3 would
    // allow far less, yet the boxes keep their texts until they are edited themselves or Accept
    // bounds the numbers.
    dialog.txtCellsWin->setText(QStringLiteral("8"));
    dialog.txtObstacles->setText(QStringLiteral("58"));
    dialog.txtBoardSize->setText(QStringLiteral("3"));
    QCOMPARE(dialog.txtCellsWin->text(), QStringLiteral("8"));
    QCOMPARE(dialog.txtObstacles->text(), QStringLiteral("58"));
}

void tst_newGameDialog::acceptRoundsAndBoundsTheBoardNumbers_data()
{
    // Typing the size twice separates the two corrections: the first size bounds the other boxes
    // while they are filled, and the last one is what Accept must work with.
    QTest::addColumn<QString>("sizeFirst");   // the size while the other boxes are typed
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("obstacles");
    QTest::addColumn<QString>("sizeLast");
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<int>("cellsToWin");
    QTest::addColumn<int>("obstacleCount");

    QTest::newRow("as designed") << "8" << "4" << "12" << "8" << 8 << 4 << 12;
    // Halves go to the even neighbour: 4.5 becomes 4 and 5.5 becomes 6, just as 2.5 becomes 2 and
    // 3.5 becomes 4 two rows below. Ordinary rounding up of halves would fail the first of these.
    QTest::newRow("4.5 gives 4") << "8" << "4" << "12" << "4.5" << 4 << 4 << 12;
    QTest::newRow("5.5 gives 6") << "8" << "4" << "12" << "5.5" << 6 << 4 << 12;
    QTest::newRow("fractions rounded") << "8" << "2.5" << "3.5" << "8" << 8 << 2 << 4;
    // 8 and 58 fit size 8 and stay in their boxes when the size drops to 4. Accept then cuts the
    // cells to win to 4 and the obstacles to 14, from 16 * 0.9 = 14.4.
    QTest::newRow("size lowered after the others") << "8" << "8" << "58" << "4" << 4 << 4 << 14;
    // The bounds at Accept must use the rounded size. 2.5 becomes 2, so at most 2 cells to win and
    // 4 obstacles (4 * 0.9 = 3.6) are left, although more was allowed against 2.5.
    QTest::newRow("size rounded below what was typed against") << "2.5" << "3" << "6" << "2.5" << 2 << 2 << 4;
}

void tst_newGameDialog::acceptRoundsAndBoundsTheBoardNumbers()
{
    QFETCH(QString, sizeFirst);
    QFETCH(QString, cells);
    QFETCH(QString, obstacles);
    QFETCH(QString, sizeLast);
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;

    // The size must be set before and after the other boxes, in this order. Setting it only once
    // would hide whether Accept bounds the numbers again.
    QVERIFY(showAndAccept(dialog, [&](frmNewGame &shown) {
        shown.txtBoardSize->setText(sizeFirst);
        shown.txtCellsWin->setText(cells);
        shown.txtObstacles->setText(obstacles);
        shown.txtBoardSize->setText(sizeLast);
    }));

    // The settings are cast to int to match the type of the data columns. Width and height are
    // compared with the same column, as the one size box makes a square board.
    QTEST(int(loaded.state.settings.BoardWidth), "boardSize");
    QTEST(int(loaded.state.settings.BoardHeight), "boardSize");
    QTEST(int(loaded.state.settings.CellsToWin), "cellsToWin");
    QTEST(int(loaded.state.settings.ObstacleCount), "obstacleCount");
}

void tst_newGameDialog::acceptWritesEverySetting()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // The styles folder is empty, so a second entry is added by hand. It gets index 1, behind
    // "Default", and is picked by that index below.
    dialog.cmbStyle->addItem(QStringLiteral("Marble"));

    QVERIFY(showAndAccept(dialog, [](frmNewGame &shown) {
        shown.txtPlayer1Name->setText(QStringLiteral("Ann"));
        shown.chkComputer1->setChecked(true);
        // The name looks like markup on purpose: it has to reach the state letter for letter,
        // neither stripped nor escaped.
        shown.txtPlayer2Name->setText(QStringLiteral("<b>Bo</b>"));
        shown.cmbStyle->setCurrentIndex(1);
        shown.chkPlaySounds->setChecked(false);
        chooseMode(shown, shown.optClient, frmNewGame::RemoteTab);
        shown.txtServerPort->setText(QStringLiteral("6000"));
        // The fraction shows that ports are rounded too: 6001.5 lies between 6001 and 6002 and
        // goes to the even one, 6002.
        shown.txtClientPort->setText(QStringLiteral("6001.5"));
        shown.txtIP->setText(QStringLiteral("10.0.0.2"));
        shown.txtYourName->setText(QStringLiteral("Cy"));
    }));

    const Settings &settings = loaded.state.settings;
    QCOMPARE(loaded.state.field.Players[0].Name, QStringLiteral("Ann"));
    QCOMPARE(loaded.state.field.Players[0].Computer, true);
    QCOMPARE(loaded.state.field.Players[1].Name, QStringLiteral("<b>Bo</b>"));
    // The second player's box was never touched, so this also shows that ticking the first one
    // does not reach over to the other.
    QCOMPARE(loaded.state.field.Players[1].Computer, false);
    QCOMPARE(settings.StyleName, QStringLiteral("Marble"));
    QCOMPARE(settings.PlaySounds, false);
    // QCOMPARE wants the same type on both sides, hence the cast of the enumerator to the type of
    // the stored mode.
    QCOMPARE(settings.GameMode, uint8_t(ClientGame));
    QCOMPARE(settings.ServerPort, 6000);
    QCOMPARE(settings.ClientPort, 6002);
    QCOMPARE(settings.RemoteAddress, QStringLiteral("10.0.0.2"));
    QCOMPARE(settings.LocalName, QStringLiteral("Cy"));
    QCOMPARE(settings.BoardWidth, int16_t(8));   // written in client mode as well
}

void tst_newGameDialog::portsBeyond32BitsAreHeldAtTheEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("port");

    QTest::newRow("as designed") << "5011" << 5011;
    // Port numbers end at 65535, but the dialog does not enforce that. It only keeps the value
    // within the 32-bit integer it is stored in.
    QTest::newRow("above 16 bits is kept") << "70000" << 70000;
    QTest::newRow("no number") << "abc" << 0;
    // 1e10 is beyond 2147483647, the largest 32-bit integer, so it must be held there instead of
    // wrapping round to some other number. The next row checks the same at the negative end.
    QTest::newRow("above 32 bits") << "1e10" << std::numeric_limits<int32_t>::max();
    QTest::newRow("below 32 bits") << "-1e10" << std::numeric_limits<int32_t>::min();
    // &HFFFFFFFF has to be read as 4294967295 and held at the upper end. Read as a signed 32-bit
    // pattern it would be -1.
    QTest::newRow("hexadecimal above 32 bits") << "&HFFFFFFFF" << std::numeric_limits<int32_t>::max();
}

void tst_newGameDialog::portsBeyond32BitsAreHeldAtTheEnds()
{
    QFETCH(QString, typed);
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;

    QVERIFY(showAndAccept(dialog, [&](frmNewGame &shown) {
        // Server is the chosen option here, so the client port box is disabled. Accept still
        // writes both ports, whatever the mode.
        shown.txtServerPort->setText(typed);
        shown.txtClientPort->setText(typed);
    }));

    QTEST(loaded.state.settings.ServerPort, "port");
    QTEST(loaded.state.settings.ClientPort, "port");
}

void tst_newGameDialog::tabAndOptionChooseModeAndControls_data()
{
    QTest::addColumn<bool>("client");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("boardEnabled");

    // The tab decides first: on the Local page the game is local, whichever option is chosen. The
    // option counts only on the Remote page, and only a client there loses the Board frame, so
    // just one of the four rows has it disabled.
    QTest::newRow("server, local tab") << false << int(frmNewGame::LocalTab) << int(LocalGame) << true;
    QTest::newRow("server, remote tab") << false << int(frmNewGame::RemoteTab) << int(ServerGame) << true;
    QTest::newRow("client, local tab") << true << int(frmNewGame::LocalTab) << int(LocalGame) << true;
    QTest::newRow("client, remote tab") << true << int(frmNewGame::RemoteTab) << int(ClientGame) << false;
}

void tst_newGameDialog::tabAndOptionChooseModeAndControls()
{
    QFETCH(bool, client);
    QFETCH(int, tab);
    QFETCH(bool, boardEnabled);
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;

    std::optional<SeenDialog> chosen;

    QVERIFY(showAndAccept(dialog, [&](frmNewGame &shown) {
        chooseMode(shown, client ? shown.optClient : shown.optServer, frmNewGame::Tab(tab));
        // Taken inside the callback, before Accept is clicked, because after that the dialog is
        // hidden and both pages would count as not visible.
        chosen = seen(shown);
    }));

    // Guards the dereferences below: chosen is empty if the callback never ran.
    QVERIFY(chosen);
    QCOMPARE(chosen->localPageShown, tab == frmNewGame::LocalTab);
    QCOMPARE(chosen->remotePageShown, tab == frmNewGame::RemoteTab);
    QCOMPARE(chosen->boardFrameEnabled, boardEnabled);
    QCOMPARE(chosen->boardSizeEnabled, boardEnabled);
    // The port boxes and captions follow the option alone, not the tab. They are therefore
    // compared with client even in the rows that end on the Local page.
    QCOMPARE(chosen->serverPortEnabled, !client);
    QCOMPARE(chosen->serverPortCaptionEnabled, !client);
    for (bool clientControlEnabled : chosen->clientControlsEnabled)
        QCOMPARE(clientControlEnabled, client);
    QVERIFY(chosen->ownNameEnabled);
    QTEST(int(loaded.state.settings.GameMode), "mode");
}

void tst_newGameDialog::boardFrameFollowsTheTabWhileClientIsChosen()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // The dialog is never shown in this test. Changing the tab and clicking an option take effect
    // on a hidden dialog too, so the frame can be checked straight away.
    chooseMode(dialog, dialog.optClient, frmNewGame::RemoteTab);
    QVERIFY(!dialog.framBoard->isEnabled());
    dialog.tabMode->setCurrentIndex(frmNewGame::LocalTab);
    QVERIFY(dialog.framBoard->isEnabled());
    dialog.tabMode->setCurrentIndex(frmNewGame::RemoteTab);
    QVERIFY(!dialog.framBoard->isEnabled());
    // Covers the other way back: the tab stays on Remote and only the option changes.
    dialog.optServer->click();
    QVERIFY(dialog.framBoard->isEnabled());
}

void tst_newGameDialog::opensWithTheLocalPageOnTopAndServerChosen()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Krellum - New game"));
    // A twip is a 1440th of an inch, so at 96 dots per inch a pixel has 15 of them: (5205 - 120) /
    // 15 = 339.
    QCOMPARE(dialog.width(), 339);   // 5205 twips outside, less the 120 of the frame
    QCOMPARE(dialog.tabMode->currentIndex(), int(frmNewGame::LocalTab));
    // The two pages lie exactly on top of each other, so which one the user sees depends on their
    // stacking order. The next checks are about that.
    QCOMPARE(dialog.framRemote->geometry(), dialog.framLocal->geometry());
    // The box's centre is relative to its page, and adding the page's position turns it into a
    // point of the dialog. childAt() returns the topmost visible child there, which must belong to
    // the Local page.
    const QPoint onBothPages = dialog.txtPlayer1Name->geometry().center() + dialog.framLocal->pos();
    QVERIFY(dialog.framLocal->isAncestorOf(dialog.childAt(onBothPages)));
    // Nothing of the Remote page beneath shows through the Local page.
    const QImage localPage = dialog.grab(dialog.framLocal->geometry()).toImage();
    // The same area is drawn once with the Remote page beneath and once without it. Equal pictures
    // prove that the Local page covers it completely.
    dialog.framRemote->hide();
    QCOMPARE(dialog.grab(dialog.framLocal->geometry()).toImage(), localPage);
    dialog.framRemote->show();
    QVERIFY(dialog.optServer->isChecked());
    QVERIFY(dialog.txtServerPort->isEnabled());
    QVERIFY(!dialog.txtIP->isEnabled());
    QVERIFY(!dialog.txtClientPort->isEnabled());
    QVERIFY(!dialog.cmdCancel->isEnabled());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    dialog.hide();
}

void tst_newGameDialog::boxesOpenWithTheDesignedTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // These texts are there after Form_Load() with nothing typed. Other tests build on them, such
    // as the size of 8 behind the obstacle limit of 58.
    QTest::newRow("size") << "txtBoardSize" << "8";
    QTest::newRow("cells to win") << "txtCellsWin" << "4";
    QTest::newRow("obstacles") << "txtObstacles" << "12";
    QTest::newRow("player 1") << "txtPlayer1Name" << "Tobrunk";
    QTest::newRow("player 2") << "txtPlayer2Name" << "Qel";
    QTest::newRow("your name") << "txtYourName" << "Druvo";
    QTest::newRow("server port") << "txtServerPort" << "5011";
    QTest::newRow("address") << "txtIP" << "127.0.0.1";
    QTest::newRow("client port") << "txtClientPort" << "5011";
}

void tst_newGameDialog::boxesOpenWithTheDesignedTexts()
{
    QFETCH(QString, box);
    LoadedDialog loaded;
    const auto *shown = loaded.dialog.findChild<QLineEdit *>(box);
    // findChild() returns null when no text box has that name, so a renamed box fails here instead
    // of crashing on the next line.
    QVERIFY(shown);
    QTEST(shown->text(), "text");
}

void tst_newGameDialog::secondShowingKeepsTheFirstOnesState()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    QVERIFY(showAndAccept(dialog, [](frmNewGame &shown) {
        shown.txtBoardSize->setText(QStringLiteral("12"));
        shown.txtPlayer1Name->setText(QStringLiteral("Ann"));
        shown.chkPlaySounds->setChecked(false);
        chooseMode(shown, shown.optClient, frmNewGame::RemoteTab);
    }));
    // Run between the two showings, so that the settings compared at the end have to come from the
    // second Accept, which writes what the boxes still hold.
    modDefs::InitDefaults(loaded.state);
    std::optional<SeenDialog> second;

    // This time the callback changes nothing. Whatever it sees was left by the first showing.
    QVERIFY(showAndAccept(dialog, [&second](frmNewGame &shown) { second = seen(shown); }));

    QVERIFY(second);
    QCOMPARE(second->boardSize, QStringLiteral("12"));
    QCOMPARE(second->player1Name, QStringLiteral("Ann"));
    QVERIFY(!second->playSounds);
    QCOMPARE(second->tab, int(frmNewGame::RemoteTab));
    QVERIFY(second->clientChosen);
    QVERIFY(second->remotePageShown);
    QVERIFY(!second->localPageShown);
    QVERIFY(!second->boardFrameEnabled);
    QCOMPARE(loaded.state.settings.BoardWidth, int16_t(12));
    QCOMPARE(loaded.state.settings.GameMode, uint8_t(ClientGame));
    QCOMPARE(loaded.state.field.Players[0].Name, QStringLiteral("Ann"));
}

void tst_newGameDialog::onlyAcceptEndsTheDialog()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    QString wayOut;
    // The click on Accept has to follow whatever wayOutButAccept() finds, because otherwise exec()
    // would not return from a dialog that withstood every attempt.
    answerNextModal([&](QWidget *) {
        wayOut = wayOutButAccept(dialog);
        dialog.cmdAccept->click();
    });

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(wayOut, QString());
}

void tst_newGameDialog::styleListHoldsExtensionlessEntriesSorted()
{
    QTemporaryDir styles;
    QVERIFY(styles.isValid());
    const QDir folder(styles.path());
    // A dot in the name keeps a folder out of the list as well, which is what "delta.old" is for.
    for (const char *name : {"beta", "Alpha", "delta.old"})
        QVERIFY(folder.mkdir(QString::fromLatin1(name)));
    for (const char *name : {"Gamma", "notes.txt", ".hidden"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        // Opening for writing creates the file, and an empty one is enough since only the names
        // matter.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Files and folders are listed together and sorted without regard to case: "beta" comes
    // between "Alpha" and "Gamma", whereas plain character order would put it last.
    QCOMPARE(styleEntries(styles.path()),
             (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
    // A folder that does not exist gives an empty list and no error.
    QCOMPARE(styleEntries(folder.filePath(QStringLiteral("missing"))), QStringList{});
}

void tst_newGameDialog::styleListStartsWithDefault()
{
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // The styles folder is empty here, so "Default" cannot have come from it. It has to stay first
    // because it is also the entry chosen at the start.
    QCOMPARE(dialog.cmbStyle->itemText(0), QStringLiteral("Default"));
    QCOMPARE(dialog.cmbStyle->currentIndex(), 0);
    QVERIFY(!dialog.cmbStyle->isEditable());
}

void tst_newGameDialog::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // The expected names are the captions a sighted user reads beside the boxes. Both port boxes
    // are called "Port", so the names need not be unique.
    QTest::newRow("size") << "txtBoardSize" << "Size";
    QTest::newRow("cells to win") << "txtCellsWin" << "Cells to win";
    QTest::newRow("obstacles") << "txtObstacles" << "Obstacles";
    QTest::newRow("style") << "cmbStyle" << "Style";
    QTest::newRow("first player") << "txtPlayer1Name" << "Player 1";
    QTest::newRow("second player") << "txtPlayer2Name" << "Player 2";
    QTest::newRow("own name") << "txtYourName" << "Your name";
    QTest::newRow("server port") << "txtServerPort" << "Port";
    QTest::newRow("address") << "txtIP" << "IP adress";
    QTest::newRow("client port") << "txtClientPort" << "Port";
    QTest::newRow("board frame") << "framBoard" << "Board";
    QTest::newRow("local page") << "framLocal" << "Local";
    QTest::newRow("remote page") << "framRemote" << "Remote";
    QTest::newRow("accept") << "cmdAccept" << "Accept";
    QTest::newRow("server") << "optServer" << "Server";
}

void tst_newGameDialog::controlsHaveAccessibleNames()
{
    QFETCH(QString, control);
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    QTEST(accessibleName(dialog.findChild<QWidget *>(control)), "name");

    // The rows above name only some controls. This loop makes sure that a control added later is
    // not left without a name. Widgets without an object name, and Qt's own inner ones whose names
    // begin with qt_, are passed over.
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(!accessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
    }
}

void tst_newGameDialog::tabVisitsTheControlsInReadingOrder_data()
{
    QTest::addColumn<int>("tab");   // -1: as the dialog first opens
    QTest::addColumn<bool>("client");
    QTest::addColumn<QStringList>("visited");   // from the first control round to it again

    // These stops are the same for the Local page and for a server, so they are joined with the
    // page's own controls and with the end below. The tab bar is itself a stop, between the board
    // and the page.
    const QStringList board{QStringLiteral("txtBoardSize"), QStringLiteral("txtCellsWin"), QStringLiteral("txtObstacles"),
                            QStringLiteral("cmbStyle"), QStringLiteral("chkPlaySounds"), QStringLiteral("tabMode")};
    // The first box is repeated after Accept to show that the focus goes round, and that no
    // further stop such as Cancel lies in between.
    const QStringList end{QStringLiteral("cmdAccept"), QStringLiteral("txtBoardSize")};
    const QStringList local = board + QStringList{QStringLiteral("txtPlayer1Name"), QStringLiteral("chkComputer1"),
                                                  QStringLiteral("txtPlayer2Name"), QStringLiteral("chkComputer2")} + end;
    // The Remote page lies below the Local one then: Tab must not wander onto it unseen.
    QTest::newRow("first opening") << -1 << false << local;
    QTest::newRow("local") << int(frmNewGame::LocalTab) << false << local;
    QTest::newRow("server") << int(frmNewGame::RemoteTab) << false
                            << board + QStringList{QStringLiteral("txtYourName"), QStringLiteral("optServer"),
                                                   QStringLiteral("txtServerPort")} + end;
    // The Board frame is out of use for a client, so Tab passes it by. The two options are
    // one stop, entered at the first; the arrow keys choose between them.
    QTest::newRow("client") << int(frmNewGame::RemoteTab) << true
                            << QStringList{QStringLiteral("tabMode"), QStringLiteral("txtYourName"),
                                           QStringLiteral("optServer"), QStringLiteral("txtIP"), QStringLiteral("txtClientPort"),
                                           QStringLiteral("cmdAccept"), QStringLiteral("tabMode")};
}

void tst_newGameDialog::tabVisitsTheControlsInReadingOrder()
{
    QFETCH(int, tab);
    QFETCH(bool, client);
    QFETCH(QStringList, visited);
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // For -1 the dialog is left alone. Calling chooseMode() would open the Remote page on the way,
    // and the order of the very first opening would no longer be what is tested.
    if (tab >= 0)
        chooseMode(dialog, client ? dialog.optClient : dialog.optServer, frmNewGame::Tab(tab));
    dialog.show();
    // Qt gives the keyboard focus only within the active window, so being exposed is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.findChild<QWidget *>(visited.first())->setFocus();

    QStringList order{dialog.focusWidget()->objectName()};
    // The number of key presses is fixed by the expected list, so a wrong order cannot make the
    // loop run forever. The local list has 12 names, which means 11 presses after the starting
    // control.
    while (order.size() < visited.size()) {
        // The key goes to whatever holds the focus at that moment, not to an expected control. A
        // wrong stop is therefore recorded and shows up in the comparison.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }

    QCOMPARE(order, visited);
}

void tst_newGameDialog::captionsLeaveRoomToTheirNeighbours_data()
{
    // The same font sizes serve all three layout tests. They supply the "points" column that each
    // of them fetches.
    addCaptionFontSizes();
}

void tst_newGameDialog::captionsLeaveRoomToTheirNeighbours()
{
    QFETCH(qreal, points);
    LoadedDialog loaded;
    frmNewGame &d = loaded.dialog;

    setPointSize(d, points);

    // The first list groups what stands side by side in one line, from left to right. The second
    // names the controls whose captions grow with the font. A control added to the dialog has to
    // be entered here to be covered.
    const QString crowding = firstCrowding(
        {{d.lblBoardSize, d.txtBoardSize}, {d.lblWinCells, d.txtCellsWin}, {d.lblObstacles, d.txtObstacles},
         {d.lblPlayer1, d.txtPlayer1Name, d.chkComputer1}, {d.lblPlayer2, d.txtPlayer2Name, d.chkComputer2},
         {d.lblYourName, d.txtYourName}, {d.lblServerPort, d.txtServerPort},
         {d.lblIP, d.txtIP, d.lblClientPort, d.txtClientPort}},
        {d.lblBoardSize, d.lblWinCells, d.lblObstacles, d.lblStyle, d.chkPlaySounds, d.lblPlayer1, d.chkComputer1,
         d.lblPlayer2, d.chkComputer2, d.lblYourName, d.optServer, d.lblServerPort, d.optClient, d.lblIP,
         d.lblClientPort});
    QVERIFY2(crowding.isEmpty(), qPrintable(crowding));
}

void tst_newGameDialog::controlsStayWholeAndInLine_data()
{
    addCaptionFontSizes();
}

// However far grown captions push the controls after them, nothing reaches past its frame
// or the dialog's edge, and the boxes designed in one column still share their left edge.
void tst_newGameDialog::controlsStayWholeAndInLine()
{
    QFETCH(qreal, points);
    LoadedDialog loaded;
    frmNewGame &d = loaded.dialog;

    setPointSize(d, points);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    const QString cutOff = firstCutOff(d);
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff));
    const QString outOfLine = firstColumnOutOfLine({{d.txtBoardSize, d.txtCellsWin, d.txtObstacles},
                                                    {d.txtPlayer1Name, d.txtPlayer2Name},
                                                    {d.chkComputer1, d.chkComputer2},
                                                    {d.txtServerPort, d.txtIP}});
    QVERIFY2(outOfLine.isEmpty(), qPrintable(outOfLine));
    QCOMPARE(d.framRemote->geometry(), d.framLocal->geometry());
    QCOMPARE(d.tabMode->geometry().right(), d.framBoard->geometry().right());
    // The design's 8 points have lines 13 pixels tall; where the machine's font has taller
    // lines at that size, the controls grow to show them, and the dialog with them, as it
    // does for a longer translation.
    const QSize designed(339, 345);
    if (points == 8.0 && checkedInTheDesignedTexts() && QFontMetrics(d.font()).height() <= 13)
        QCOMPARE(d.size(), designed);
    QVERIFY(d.width() >= designed.width() && d.height() >= designed.height());
    d.hide();
}

void tst_newGameDialog::textsShowWholeAndNothingOverlaps_data()
{
    addCaptionFontSizes();
}

// On both pages every text shows whole, each box's from its first character, the Board frame's title lies above its controls, the
// tabs lie above the pages but for the edge the style lets a page cover, and no control lies
// over another of its frame.
void tst_newGameDialog::textsShowWholeAndNothingOverlaps()
{
    QFETCH(qreal, points);
    LoadedDialog loaded;
    frmNewGame &d = loaded.dialog;
    setPointSize(d, points);

    for (const frmNewGame::Tab tab : {frmNewGame::LocalTab, frmNewGame::RemoteTab}) {
        d.tabMode->setCurrentIndex(tab);
        // Each of the three checks returns an empty string when it finds nothing, so joining them
        // lets one condition cover all three and still print the fault.
        const QString fault = firstClippedText(d) + firstScrolledText(d) + firstOverlappingControls(d);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // Starts at the frame's full height, which is below any control in it, and comes down to the
    // top of the highest one. Only direct children count, because y() is relative to the parent.
    int firstTop = d.framBoard->height();
    for (const QWidget *control : d.framBoard->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        firstTop = std::min(firstTop, control->y());
    QVERIFY(d.framBoard->contentsRect().top() <= firstTop);
    // A style may let the page cover the bottom edge of the tabs by some pixels. With tabs 24 high
    // and an overlap of 2, for instance, the page may begin 22 below the top of the tab bar but
    // not higher.
    const int coveredByPage = d.tabMode->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, d.tabMode);
    QVERIFY(d.framLocal->y() - d.tabMode->y() >= d.tabMode->tabRect(0).height() - coveredByPage);
    // The tab bar widget is taller than its tabs and reaches down past the pages, so the space
    // above Accept is measured from its bottom and not from that of the page.
    QVERIFY(d.framLocal->geometry().bottom() < d.tabMode->geometry().bottom());
    QVERIFY(d.tabMode->geometry().bottom() < d.cmdAccept->y());
    QVERIFY(d.cmdAccept->geometry().bottom() < d.height());
}

// Wherever its main window stands, and wherever the dialog was moved to the last time.
void tst_newGameDialog::opensCentredOnTheScreenEveryTime()
{
    QWidget mainWindow;
    // A small window in the corner: a dialog centred on its parent would then end up far from the
    // centre of the screen and fail.
    mainWindow.setGeometry(0, 0, 200, 150);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    LoadedDialog loaded;
    frmNewGame &dialog = loaded.dialog;
    // The flags are passed on because setParent() without them would turn the dialog into a plain
    // child inside the main window. loaded is declared after mainWindow and so goes first, which
    // takes the dialog off its parent before the parent deletes its children.
    dialog.setParent(&mainWindow, dialog.windowFlags());
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    QList<QPoint> centres;
    const auto noteTheCentre = [&centres](frmNewGame &shown) { centres.append(shown.geometry().center()); };

    QVERIFY(showAndAccept(dialog, noteTheCentre));
    // Moves the hidden dialog away, so the second showing passes only if the position is worked
    // out again each time.
    dialog.move(20, 30);
    QVERIFY(showAndAccept(dialog, noteTheCentre));

    QCOMPARE(centres.size(), 2);
    // Up to 2 pixels in both directions together are allowed, since halving an odd width or height
    // can put the centre one pixel off on each axis.
    for (const QPoint centre : std::as_const(centres))
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centred at %1, %2").arg(centre.x()).arg(centre.y())));
}

// The command line's start values go in as if typed, so the bounds correct them.
void tst_newGameDialog::presetsAreTypedIntoTheBoxes()
{
    // LoadedDialog would not do here, as it loads the dialog in its constructor. The style's
    // folder must exist before that, so that "Walnut" is in the list when the preset asks for it.
    State state;
    TestStyles styles;
    QVERIFY(QDir(styles.path()).mkdir(QStringLiteral("Walnut")));
    frmNewGame dialog(state, styles.path());
    dialog.Form_Load();
    DialogPresets presets;
    // The expected results need the size to go in before the others. 99 is held at 48, and against
    // that 50 becomes 48 and 5000 becomes 2074. Against the opening size of 8 they would have been
    // cut to 8 and 58.
    presets.boardSize = QStringLiteral("99");
    presets.cellsToWin = QStringLiteral("50");
    presets.obstacles = QStringLiteral("5000");
    presets.style = QStringLiteral("Walnut");
    presets.playSounds = false;
    presets.player1 = QStringLiteral("Ann");
    presets.player2 = QStringLiteral("Bob");

    dialog.applyPresets(presets);

    // Nothing is changed while the dialog is open, so the settings come from the presets and the
    // designed texts alone.
    QVERIFY(showAndAccept(dialog, [](frmNewGame &) {}));
    const Settings &settings = state.settings;
    QCOMPARE(settings.BoardWidth, int16_t(48));
    QCOMPARE(settings.CellsToWin, int16_t(48));
    QCOMPARE(settings.ObstacleCount, int16_t(2074));
    QCOMPARE(settings.StyleName, QStringLiteral("Walnut"));
    QVERIFY(!settings.PlaySounds);
    QCOMPARE(state.field.Players[0].Name, QStringLiteral("Ann"));
    QCOMPARE(state.field.Players[1].Name, QStringLiteral("Bob"));
    // No mode was preset, so the dialog stays on the Local tab.
    QCOMPARE(settings.GameMode, uint8_t(LocalGame));
}

void tst_newGameDialog::presetModeOpensTheRemoteTab()
{
    LoadedDialog loaded;
    DialogPresets presets;
    // The mode alone must choose both the Remote tab and the client option. The disabled Board
    // frame checked below is the sign that both happened.
    presets.mode = DialogPresets::Mode::Client;
    presets.port = QStringLiteral("6000");
    presets.address = QStringLiteral("192.0.2.7");
    presets.localName = QStringLiteral("Druvo");

    loaded.dialog.applyPresets(presets);

    QCOMPARE(loaded.dialog.tabMode->currentIndex(), int(frmNewGame::RemoteTab));
    QVERIFY(!loaded.dialog.framBoard->isEnabled());
    QVERIFY(showAndAccept(loaded.dialog, [](frmNewGame &) {}));
    const Settings &settings = loaded.state.settings;
    QCOMPARE(settings.GameMode, uint8_t(ClientGame));
    // There is one preset for the port but two boxes. It goes into both, so the number is right
    // whichever side the user then chooses.
    QCOMPARE(settings.ClientPort, 6000);
    QCOMPARE(settings.ServerPort, 6000);
    QCOMPARE(settings.RemoteAddress, QStringLiteral("192.0.2.7"));
    QCOMPARE(settings.LocalName, QStringLiteral("Druvo"));
}

void tst_newGameDialog::ownTitleBarOnlyOnWayland()
{
    // The names are those of Qt's platform plugins. Wayland has more than one, so comparing with a
    // single name would miss "wayland-egl".
    QVERIFY(DialogTitleBar::neededOn(QStringLiteral("wayland")));
    QVERIFY(DialogTitleBar::neededOn(QStringLiteral("wayland-egl")));
    QVERIFY(!DialogTitleBar::neededOn(QStringLiteral("xcb")));
    QVERIFY(!DialogTitleBar::neededOn(QStringLiteral("offscreen")));
}

// The bar takes the dialog's whole width at its top; every control keeps its size and its
// place relative to the others, below the bar, and the dialog grows by the bar's height.
void tst_newGameDialog::ownTitleBarLeavesTheControlsWhole()
{
    LoadedDialog loaded;
    frmNewGame &d = loaded.dialog;
    // Sizes and places are noted before the bar exists, because its constructor already moves the
    // controls and enlarges the dialog.
    const QSize before = d.size();
    QList<QRect> placesBefore;
    // This list is made before the bar as well. Otherwise the bar would be in it, and it is not
    // moved down like the rest.
    const QList<QWidget *> children = d.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children)
        placesBefore.append(child->geometry());

    const auto *bar = new DialogTitleBar(&d);

    QCOMPARE(bar->text(), d.windowTitle());
    // Without the frameless hint the window could get a second title bar from the system above
    // this one.
    QVERIFY(d.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(bar->geometry(), QRect(0, 0, before.width(), bar->height()));
    QCOMPARE(d.size(), before + QSize(0, bar->height()));
    // The places were stored in the order of children, so the same index belongs to the same
    // control. Only the vertical position may differ: with a bar 30 high, a control at y 10 must
    // now be at 40.
    for (qsizetype i = 0; i < children.size(); ++i)
        QCOMPARE(children[i]->geometry(), placesBefore[i].translated(0, bar->height()));
}

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates for it has to
// be included here, after the class is complete.
QTEST_MAIN(tst_newGameDialog)
#include "tst_newGameDialog.moc"
