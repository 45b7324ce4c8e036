// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/program.h"

#include "core/modDefs.h"
#include "ui/frmMain.h"
#include "ui/frmNewGame.h"
#include "ui/messageBoxes.h"
#include "view/boardAccessible.h"
#include "view/boardSurface.h"

#include <QApplication>
#include <QIcon>

#include <utility>

namespace {

// Takes every event meant for a window or a widget, so that none is handled any more.
class WindowEventsDropped : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *) override
    {
        return watched->isWidgetType() || watched->isWindowType();
    }
};

} // namespace

// One size, drawn ahead: the desktop scales it, and reading more would delay the first window.
void setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/48/org.krellum.Krellum.png")));
}

Program::Program(State &state, const QString &stylesFolder, DialogPresets presets)
    : m_state(state)
    , m_stylesFolder(stylesFolder)
    , m_presets(std::move(presets))
    , m_painter(state, stylesFolder)
    , m_sound(state.settings, stylesFolder)
    , m_net(state.settings)
{
}

Program::~Program()
{
    delete m_newGame;
}

frmNewGame *Program::newGameDialog() const
{
    return m_newGame;
}

void Program::LoadNewGameDialog()
{
    m_newGame = new frmNewGame(m_state, m_stylesFolder);
    m_newGame->Form_Load();
    m_newGame->applyPresets(m_presets);
}

void Program::UnloadNewGameDialog()
{
    delete m_newGame;
}

void Program::ShowNewGameDialog(std::function<void()> accepted)
{
    QObject::connect(m_newGame, &QDialog::accepted, m_newGame, [this, accepted = std::move(accepted)] {
        if (m_main)
            m_main->requestPaint();   // the dialog's place needs painting again
        accepted();
    }, Qt::SingleShotConnection);
    m_newGame->open();
}

void Program::LoadMainWindow(std::function<void()> firstGameActive)
{
    m_main = std::make_unique<frmMain>(m_state, *this, m_net);
    // The main window owns the dialog from now on, which keeps the dialog above it and out
    // of the task bar.
    m_newGame->setParent(m_main.get(), m_newGame->windowFlags());
    m_main->Form_Load(std::move(firstGameActive));
}

void Program::ShowMainWindow()
{
    m_main->show();
}

void Program::SetMainCaption(const QString &caption)
{
    m_main->setWindowTitle(caption);
}

void Program::UpdateStatus()
{
    m_main->UpdateStatus();
}

void Program::ConfirmEndGame(std::function<void()> yes)
{
    messageBoxes::confirmEndGame(m_main.get(), std::move(yes));
}

void Program::ShowResult(const QString &text)
{
    messageBoxes::showResult(m_main.get(), text);
}

// Nothing of the windows may run once shutting down has begun: not a repaint still queued,
// nor a second close. The event loop returns as soon as the event that ended it is handled,
// and what is still open goes with the program.
void Program::EndProcess()
{
    m_windowEventsDropped = std::make_unique<WindowEventsDropped>();
    QCoreApplication::instance()->installEventFilter(m_windowEventsDropped.get());
    QCoreApplication::exit(0);
}

void Program::AttachBoard()
{
    m_painter.AttachBoard(m_main ? m_main->picBoard : nullptr);
    m_sound.prepareForGame();
}

void Program::RedrawBoard()
{
    m_painter.RedrawBoard();
}

void Program::DrawCell(int16_t x, int16_t y)
{
    m_painter.DrawCell(x, y);
    boardAccessible::announceCell(m_main->picBoard, x, y);   // a mark was placed
}

void Program::HighlightCell(int16_t x, int16_t y, uint32_t colour)
{
    m_painter.HighlightCell(x, y, colour);
}

void Program::HighlightLine(const WinningLine &line)
{
    m_painter.HighlightLine(line);
}

void Program::RefreshBoard()
{
    m_painter.RefreshBoard();
}

void Program::ReleaseStyle()
{
    m_painter.ReleaseStyle();
}

void Program::PlayStyleSound(const QString &file)
{
    m_sound.PlayStyleSound(file);
}

void Program::LogLine(const QString &text)
{
    if (m_main)
        m_main->LogLine(text);
}

void Program::NetStart(std::function<void()> ready)
{
    m_net.NetStart(std::move(ready));
}

float Program::NetSeed()
{
    return m_net.NetSeed();
}
