// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/gameHost.h"
#include "net/netConnection.h"
#include "ui/dialogPresets.h"
#include "view/boardPainter.h"
#include "audio/styleSound.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class frmMain;
class frmNewGame;
struct State;

// Gives every window of the program the application's icon, the one the desktop shows.
void setApplicationIcon();

// The program around the game's rules: it owns the windows, the board painter with its
// style, the sounds and the network module, and serves the game what it asks for.
class Program : public GameHost {
public:
    // The dialog opens with the presets that are set as its start values.
    Program(State &state, const QString &stylesFolder, DialogPresets presets = {});
    ~Program() override;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The main window once it is loaded, else null.
    frmMain *mainWindow() const { return m_main.get(); }
    frmNewGame *newGameDialog() const;
    SoundPlayer &soundPlayer() { return m_sound.player(); }

    void LoadNewGameDialog() override;
    void UnloadNewGameDialog() override;
    void ShowNewGameDialog(std::function<void()> accepted) override;
    void LoadMainWindow(std::function<void()> firstGameActive) override;
    void ShowMainWindow() override;
    void SetMainCaption(const QString &caption) override;
    void UpdateStatus() override;
    void ConfirmEndGame(std::function<void()> yes) override;
    void ShowResult(const QString &text) override;
    void EndProcess() override;

    void AttachBoard() override;
    void RedrawBoard() override;
    void DrawCell(int16_t x, int16_t y) override;
    void HighlightCell(int16_t x, int16_t y, uint32_t colour) override;
    void HighlightLine(const WinningLine &line) override;
    void RefreshBoard() override;
    void ReleaseStyle() override;
    void PlayStyleSound(const QString &file) override;

    void LogLine(const QString &text) override;
    void NetStart(std::function<void()> ready) override;
    float NetSeed() override;

private:
    State &m_state;
    QString m_stylesFolder;
    DialogPresets m_presets;
    BoardPainter m_painter;
    StyleSound m_sound;
    NetConnection m_net;
    QPointer<frmNewGame> m_newGame;   // the main window's child once that is loaded
    std::unique_ptr<frmMain> m_main;
    std::unique_ptr<QObject> m_windowEventsDropped;   // once the program ends
};
