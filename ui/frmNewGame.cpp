// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/frmNewGame.h"

#include "core/drawnStyle.h"
#include "core/modDefs.h"
#include "core/numbers.h"
#include "core/settingBounds.h"
#include "stylefiles/styleList.h"
#include "ui/dialogPresets.h"
#include "ui/dialogTitleBar.h"
#include "ui/placed.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using settingBounds::FewestCellsToWin;
using settingBounds::FewestObstacles;
using settingBounds::LargestBoard;
using settingBounds::obstacleLimit;
using settingBounds::SmallestBoard;

constexpr int MaxNameLength = 32;
constexpr int32_t DesignedPort = 5011;   // both port boxes open on it

// The board boxes open on the settings' values at start.
const Settings AtStart;

double numberIn(const QLineEdit *box)
{
    return readNumber(box->text());
}

// Each bound reads the box anew: the one before may already have replaced its text.
void boundBelow(QLineEdit *box, double lowest, const QString &lowestText)
{
    if (numberIn(box) < lowest)
        box->setText(lowestText);
}

void boundAbove(QLineEdit *box, double highest, const QString &highestText)
{
    if (numberIn(box) > highest)
        box->setText(highestText);
}

QString shortestDecimal(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString wholeNumber(double value)
{
    return QString::number(qint64(value));
}

int16_t within(int16_t value, double lowest, double highest)
{
    return int16_t(std::clamp(double(value), lowest, highest));
}

// The boxes were bounded against the size as typed, so "2.5" allows 6 obstacles on what
// becomes a 2 x 2 board, and lowering the size leaves the other two boxes as they were.
// The game gets both bounded again, as while typing, against the size it will have.
void boundToTheAcceptedSize(Settings &settings)
{
    settings.CellsToWin = within(settings.CellsToWin, FewestCellsToWin, settings.BoardWidth);
    settings.ObstacleCount = within(settings.ObstacleCount, FewestObstacles, obstacleLimit(settings.BoardWidth));
}

QLabel *label(const char *name, const QString &caption, const QRect &geometry, QWidget *frame)
{
    return placed(new QLabel(caption, frame), name, geometry);
}

QLineEdit *textBox(const char *name, const QString &text, const QRect &geometry, QLabel *caption)
{
    auto *box = placed(new QLineEdit(text, caption->parentWidget()), name, geometry);
    caption->setBuddy(box);   // a screen reader names the box by its caption
    return box;
}

QFrame *page(const char *name, const QString &accessibleName, const QRect &geometry, QWidget *dialog)
{
    auto *frame = placed(new QFrame(dialog), name, geometry);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setAutoFillBackground(true);   // the two pages share one place; the upper one hides the other
    frame->setAccessibleName(accessibleName);
    return frame;
}

QPushButton *button(const char *name, const QString &caption, const QRect &geometry, QWidget *dialog)
{
    auto *pushButton = placed(new QPushButton(caption, dialog), name, geometry);
    // A dialog's buttons are auto-default in Qt: Enter in any box would press Accept.
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

frmNewGame::frmNewGame(State &state, QString stylesFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_stylesFolder(std::move(stylesFolder))
{
    setObjectName(QStringLiteral("frmNewGame"));
    setWindowTitle(tr("Krellum - New game"));
    setFont(designedFont());
    setFixedSize(twipsRect(0, 0, 9975, 5175).size());
    createBoardFrame();
    tabMode = placed(new QTabBar(this), "tabMode", twipsRect(60, 1680, 4995, 2895));
    //: The tab of a game of two players at this computer.
    tabMode->addTab(tr("Local"));
    //: The tab of a game linked over the network to another computer.
    tabMode->addTab(tr("Remote"));
    //: The tab strip's name for a screen reader.
    tabMode->setAccessibleName(tr("Game mode"));
    createLocalFrame();
    createRemoteFrame();
    createButtons();
    // Before the fits, so that the bar is part of the design they start from.
    if (DialogTitleBar::neededOn(QGuiApplication::platformName()))
        new DialogTitleBar(this);
    fitCaptions();
    fitHeights();
    m_built = true;
    connectEvents();
}

// Each caption with the controls that follow it on its line; the Style list and its caption
// stand beside the board boxes, so a box that grows pushes them along.
void frmNewGame::fitCaptions()
{
    m_captions.add({lblBoardSize, txtBoardSize, lblStyle});
    m_captions.add({lblWinCells, txtCellsWin, cmbStyle});
    m_captions.add({lblObstacles, txtObstacles, chkPlaySounds});
    m_captions.add({lblPlayer1, txtPlayer1Name, chkComputer1});
    m_captions.add({lblPlayer2, txtPlayer2Name, chkComputer2});
    m_captions.add({lblYourName, txtYourName});
    m_captions.add({optServer});
    m_captions.add({lblServerPort, txtServerPort});
    m_captions.add({optClient});
    m_captions.add({lblIP, txtIP, lblClientPort, txtClientPort});
    m_captions.addColumn({txtBoardSize, txtCellsWin, txtObstacles});
    m_captions.addColumn({lblStyle, cmbStyle});
    m_captions.addColumn({txtPlayer1Name, txtPlayer2Name, txtYourName});
    m_captions.addColumn({chkComputer1, chkComputer2});
    m_captions.addColumn({txtServerPort, txtIP});
    m_captions.fit();
    fitFramesToControls();
}

// Each frame with the controls in it, the frames inside others first; the pages lie on the
// tab strip.
void frmNewGame::fitHeights()
{
    const auto controlsIn = [](QWidget *frame) { return frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); };
    for (QWidget *frame : std::initializer_list<QWidget *>{framBoard, framLocal, framRemote})
        m_heights.addFrame(frame, controlsIn(frame));
    m_heights.addFrame(tabMode, {framLocal, framRemote});
    QList<QWidget *> controls{framBoard, tabMode, cmdCancel, cmdAccept};
    if (auto *bar = findChild<DialogTitleBar *>(QString(), Qt::FindDirectChildrenOnly))
        controls.append(bar);
    m_heights.addFrame(this, controls);
    m_heights.fit();
}

// What grown captions pushed right stays inside its frame: the two pages, the tab strip and
// the Board frame widen as far as their controls reach, the strip keeping its designed
// margins around the pages, and the Accept button stays at the frames' right end.
void frmNewGame::fitFramesToControls()
{
    const auto rightmost = [](std::initializer_list<const QWidget *> frames) {
        int right = 0;
        for (const QWidget *frame : frames) {
            for (const QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                right = std::max(right, control->geometry().right() + 1);
        }
        return right;
    };
    const int pageWidth = std::max(pixels(4755), rightmost({framLocal, framRemote}));
    const int stripWidth = std::max({pixels(4995), pageWidth + pixels(240), rightmost({framBoard})});
    for (QWidget *page : {framLocal, framRemote})
        page->resize(pageWidth, page->height());
    for (QWidget *frame : std::initializer_list<QWidget *>{framBoard, tabMode})
        frame->resize(stripWidth, frame->height());
    cmdAccept->move(framBoard->geometry().right() + 1 - pixels(60) - cmdAccept->width(), cmdAccept->y());
    if (m_loaded)
        narrowToLeftColumn();
}

// The dialog shows its left-hand column only, the outer width of 5205 twips as designed, or
// as much more as its widened frames need.
void frmNewGame::narrowToLeftColumn()
{
    setFixedWidth(std::max(pixels(5205 - FrameWidthTwips), framBoard->geometry().right() + 1 + pixels(30)));
}

// A new font, from the desktop or set on the dialog, needs room of its own for the captions
// and the texts.
void frmNewGame::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_built) {
        m_captions.fit();
        m_heights.fit();
        fitFramesToControls();
    }
}

void frmNewGame::createBoardFrame()
{
    framBoard = placed(new QGroupBox(tr("Board"), this), "framBoard", twipsRect(60, 60, 4995, 1515));
    //: The board's size, in squares a side.
    lblBoardSize = label("lblBoardSize", tr("Size"), twipsRect(240, 420, 1095, 195), framBoard);
    txtBoardSize = textBox("txtBoardSize", wholeNumber(AtStart.BoardWidth), twipsRect(1320, 360, 495, 255),
                           lblBoardSize);
    //: How many marks in a row win.
    lblWinCells = label("lblWinCells", tr("Cells to win"), twipsRect(240, 720, 1035, 195), framBoard);
    txtCellsWin = textBox("txtCellsWin", wholeNumber(AtStart.CellsToWin), twipsRect(1320, 660, 495, 255), lblWinCells);
    //: How many squares obstacles block.
    lblObstacles = label("lblObstacles", tr("Obstacles"), twipsRect(240, 1020, 795, 195), framBoard);
    txtObstacles = textBox("txtObstacles", wholeNumber(AtStart.ObstacleCount), twipsRect(1320, 960, 495, 255),
                           lblObstacles);
    //: The look of the board: the built-in style or a style folder.
    lblStyle = label("lblStyle", tr("Style"), twipsRect(2700, 300, 435, 195), framBoard);
    cmbStyle = placed(new QComboBox(framBoard), "cmbStyle", twipsRect(2700, 540, 1995, 315));
    cmbStyle->addItem(drawnStyleName());
    lblStyle->setBuddy(cmbStyle);
    chkPlaySounds = placed(new QCheckBox(tr("Play sounds"), framBoard), "chkPlaySounds",
                           twipsRect(2760, 960, 1395, 255));
    chkPlaySounds->setChecked(true);
}

void frmNewGame::createLocalFrame()
{
    framLocal = page("framLocal", tr("Local"), twipsRect(180, 2040, 4755, 2415), this);
    lblPlayer1 = label("lblPlayer1", tr("Player 1"), twipsRect(240, 960, 975, 195), framLocal);
    txtPlayer1Name = textBox("txtPlayer1Name", QStringLiteral("Tobrunk"), twipsRect(1260, 840, 2115, 315), lblPlayer1);
    txtPlayer1Name->setMaxLength(MaxNameLength);
    //: Beside a player's name: the computer plays for this player.
    chkComputer1 = placed(new QCheckBox(tr("Computer"), framLocal), "chkComputer1",
                          twipsRect(3540, 840, 975, 315));
    lblPlayer2 = label("lblPlayer2", tr("Player 2"), twipsRect(240, 1320, 975, 195), framLocal);
    txtPlayer2Name = textBox("txtPlayer2Name", QStringLiteral("Qel"), twipsRect(1260, 1200, 2115, 315), lblPlayer2);
    txtPlayer2Name->setMaxLength(MaxNameLength);
    chkComputer2 = placed(new QCheckBox(tr("Computer"), framLocal), "chkComputer2",
                          twipsRect(3540, 1200, 975, 315));
}

void frmNewGame::createRemoteFrame()
{
    // Designed beside the Local frame, for editing; the load moves it onto the Local frame.
    framRemote = page("framRemote", tr("Remote"), twipsRect(5160, 2040, 4755, 2415), this);
    //: The name shown before the chat lines sent from this computer.
    lblYourName = label("lblYourName", tr("Your name"), twipsRect(240, 420, 915, 195), framRemote);
    txtYourName = textBox("txtYourName", QStringLiteral("Druvo"), twipsRect(1260, 300, 2115, 315), lblYourName);
    //: This computer waits for the other to connect.
    optServer = placed(new QRadioButton(tr("Server"), framRemote), "optServer",
                       twipsRect(300, 840, 1695, 195));
    //: A TCP port number.
    lblServerPort = label("lblServerPort", tr("Port"), twipsRect(720, 1140, 435, 195), framRemote);
    txtServerPort = textBox("txtServerPort", wholeNumber(DesignedPort), twipsRect(1680, 1080, 675, 255), lblServerPort);
    //: This computer connects to the other.
    optClient = placed(new QRadioButton(tr("Client"), framRemote), "optClient",
                       twipsRect(300, 1560, 1215, 195));
    //: The server's address (sic: the English text is spelt so).
    lblIP = label("lblIP", tr("IP adress"), twipsRect(720, 1860, 675, 195), framRemote);
    txtIP = textBox("txtIP", QStringLiteral("127.0.0.1"), twipsRect(1680, 1800, 1035, 255), lblIP);
    lblClientPort = label("lblClientPort", tr("Port"), twipsRect(3180, 1860, 375, 195), framRemote);
    txtClientPort = textBox("txtClientPort", wholeNumber(DesignedPort), twipsRect(3720, 1800, 675, 285), lblClientPort);
}

void frmNewGame::createButtons()
{
    //: The letters after & are unique in the dialog.
    cmdCancel = button("cmdCancel", tr("&Cancel"), twipsRect(120, 4680, 1275, 435), this);
    cmdCancel->setEnabled(false);   // as designed, without an action: Accept is the one way out
    //: Starts the game with these settings.
    cmdAccept = button("cmdAccept", tr("&Accept"), twipsRect(3720, 4680, 1275, 435), this);
}

void frmNewGame::connectEvents()
{
    connect(cmdAccept, &QPushButton::clicked, this, &frmNewGame::cmdAccept_Click);
    connect(tabMode, &QTabBar::currentChanged, this, &frmNewGame::tabMode_Click);
    for (QRadioButton *option : {optServer, optClient}) {
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                UpdateRemoteControls();
        });
    }
    connect(txtBoardSize, &QLineEdit::textChanged, this, &frmNewGame::txtBoardSize_Change);
    connect(txtCellsWin, &QLineEdit::textChanged, this, &frmNewGame::txtCellsWin_Change);
    connect(txtObstacles, &QLineEdit::textChanged, this, &frmNewGame::txtObstacles_Change);
}

void frmNewGame::Form_Load()
{
    cmbStyle->addItems(styleEntries(m_stylesFolder));
    cmbStyle->setCurrentIndex(0);
    optServer->setChecked(true);
    m_loaded = true;
    narrowToLeftColumn();
    framRemote->move(framLocal->pos());
    framLocal->raise();   // the "Local" tab is selected, so its page lies on top
    // Hidden as well, as a click on the "Local" tab would hide it: merely covered, its
    // controls would still take the focus on Tab, where nobody sees them.
    framRemote->hide();
}

void frmNewGame::applyPresets(const DialogPresets &presets)
{
    const auto type = [](QLineEdit *box, const std::optional<QString> &text) {
        if (text)
            box->setText(*text);
    };
    type(txtBoardSize, presets.boardSize);
    type(txtCellsWin, presets.cellsToWin);
    type(txtObstacles, presets.obstacles);
    if (presets.style)
        cmbStyle->setCurrentText(*presets.style);
    if (presets.playSounds)
        chkPlaySounds->setChecked(*presets.playSounds);
    type(txtPlayer1Name, presets.player1);
    type(txtPlayer2Name, presets.player2);
    if (presets.mode) {
        tabMode->setCurrentIndex(RemoteTab);
        (*presets.mode == DialogPresets::Mode::Server ? optServer : optClient)->setChecked(true);
    }
    type(txtYourName, presets.localName);
    type(txtServerPort, presets.port);
    type(txtIP, presets.address);
    type(txtClientPort, presets.port);
}

void frmNewGame::reject()
{
}

// Qt would centre a dialog on its parent window, and only the first time it shows.
void frmNewGame::setVisible(bool visible)
{
    if (visible)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    QDialog::setVisible(visible);
}

void frmNewGame::cmdAccept_Click()
{
    writeBoardSettings();
    writePlayers();
    writeStyleSettings();
    writeNetworkSettings();
    accept();
}

void frmNewGame::writeBoardSettings()
{
    Settings &settings = m_state.settings;
    settings.BoardWidth = roundedTo<int16_t>(numberIn(txtBoardSize));
    settings.BoardHeight = roundedTo<int16_t>(numberIn(txtBoardSize));
    settings.ObstacleCount = roundedTo<int16_t>(numberIn(txtObstacles));
    settings.CellsToWin = roundedTo<int16_t>(numberIn(txtCellsWin));
    boundToTheAcceptedSize(settings);
}

void frmNewGame::writeStyleSettings()
{
    Settings &settings = m_state.settings;
    settings.StyleName = cmbStyle->currentText();
    settings.PlaySounds = chkPlaySounds->isChecked();
}

// The Computer boxes are stored with their players and nothing reads them: both players are
// people, and the game has no computer opponent.
void frmNewGame::writePlayers()
{
    std::array<PlayerInfo, 2> &players = m_state.field.Players;
    players[0].Name = txtPlayer1Name->text();
    players[0].Computer = chkComputer1->isChecked();
    players[1].Name = txtPlayer2Name->text();
    players[1].Computer = chkComputer2->isChecked();
}

void frmNewGame::writeNetworkSettings()
{
    Settings &settings = m_state.settings;
    settings.GameMode = chosenGameMode();
    settings.ServerPort = roundedTo<int32_t>(numberIn(txtServerPort));
    settings.ClientPort = roundedTo<int32_t>(numberIn(txtClientPort));
    settings.RemoteAddress = txtIP->text();
    settings.LocalName = txtYourName->text();
}

uint8_t frmNewGame::chosenGameMode() const
{
    if (tabMode->currentIndex() == LocalTab)
        return LocalGame;
    return optServer->isChecked() ? ServerGame : ClientGame;
}

void frmNewGame::tabMode_Click()
{
    const bool local = tabMode->currentIndex() == LocalTab;
    framLocal->setVisible(local);
    framRemote->setVisible(!local);
    if (local)
        framBoard->setEnabled(true);
    if (optClient->isChecked() && !local)
        framBoard->setEnabled(false);
}

void frmNewGame::UpdateRemoteControls()
{
    const bool server = optServer->isChecked();
    const bool client = optClient->isChecked();
    for (QWidget *serverControl : std::initializer_list<QWidget *>{framBoard, lblServerPort, txtServerPort})
        serverControl->setEnabled(server);
    for (QWidget *clientControl : std::initializer_list<QWidget *>{lblIP, txtIP, lblClientPort, txtClientPort})
        clientControl->setEnabled(client);
}

void frmNewGame::txtBoardSize_Change()
{
    boundBelow(txtBoardSize, SmallestBoard, wholeNumber(SmallestBoard));
    boundAbove(txtBoardSize, LargestBoard, wholeNumber(LargestBoard));
}

void frmNewGame::txtCellsWin_Change()
{
    boundBelow(txtCellsWin, FewestCellsToWin, wholeNumber(FewestCellsToWin));
    const double boardSize = numberIn(txtBoardSize);
    boundAbove(txtCellsWin, boardSize, shortestDecimal(boardSize));
}

void frmNewGame::txtObstacles_Change()
{
    boundBelow(txtObstacles, FewestObstacles, wholeNumber(FewestObstacles));
    const double limit = obstacleLimit(numberIn(txtBoardSize));
    boundAbove(txtObstacles, limit, wholeNumber(limit));
}
