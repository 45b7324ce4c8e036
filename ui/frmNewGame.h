// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/captionHeights.h"
#include "ui/captionRows.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
struct DialogPresets;
struct State;

// The modal dialog that collects the settings of every new game. It is loaded once and
// only hidden between games, so each showing starts as the previous one ended.
class frmNewGame : public QDialog {
    Q_OBJECT
public:
    // The tabs of tabMode, in the order they stand.
    enum Tab { LocalTab = 0, RemoteTab = 1 };

    // Accept writes the settings and the players into the state; the style list comes from
    // the styles folder.
    frmNewGame(State &state, QString stylesFolder, QWidget *parent = nullptr);

    void Form_Load();
    // Fills the boxes with the presets that are set, in the order a player goes down the dialog.
    void applyPresets(const DialogPresets &presets);

    QGroupBox *framBoard;
    QLabel *lblBoardSize;
    QLineEdit *txtBoardSize;
    QLabel *lblWinCells;
    QLineEdit *txtCellsWin;
    QLabel *lblObstacles;
    QLineEdit *txtObstacles;
    QLabel *lblStyle;
    QComboBox *cmbStyle;
    QCheckBox *chkPlaySounds;
    QTabBar *tabMode;
    QFrame *framLocal;
    QLabel *lblPlayer1;
    QLineEdit *txtPlayer1Name;
    QCheckBox *chkComputer1;
    QLabel *lblPlayer2;
    QLineEdit *txtPlayer2Name;
    QCheckBox *chkComputer2;
    QFrame *framRemote;
    QLabel *lblYourName;
    QLineEdit *txtYourName;
    QRadioButton *optServer;
    QLabel *lblServerPort;
    QLineEdit *txtServerPort;
    QRadioButton *optClient;
    QLabel *lblIP;
    QLineEdit *txtIP;
    QLabel *lblClientPort;
    QLineEdit *txtClientPort;
    QPushButton *cmdCancel;
    QPushButton *cmdAccept;

public slots:
    // Escape and the window manager's close both end up here and do nothing: Accept is the one
    // way out, since every game starts from the settings it writes, and before the first game
    // there is none to go back to.
    void reject() override;
    // Every showing opens centred on the screen.
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void createBoardFrame();
    void createLocalFrame();
    void createRemoteFrame();
    void createButtons();
    void fitCaptions();
    void fitHeights();
    void fitFramesToControls();
    void narrowToLeftColumn();
    void connectEvents();

    void cmdAccept_Click();
    void tabMode_Click();
    void UpdateRemoteControls();
    void txtBoardSize_Change();
    void txtCellsWin_Change();
    void txtObstacles_Change();

    void writeBoardSettings();
    void writePlayers();
    void writeStyleSettings();
    void writeNetworkSettings();
    uint8_t chosenGameMode() const;

    State &m_state;
    QString m_stylesFolder;
    CaptionRows m_captions;
    CaptionHeights m_heights;
    bool m_built = false;    // its controls are made: a font set before then has nothing to fit
    bool m_loaded = false;   // narrowed to its left-hand column
};
