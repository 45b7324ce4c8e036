// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"
#include "recordingHost.h"
#include "view/boardPainter.h"
#include "audio/styleSound.h"

// The rest of the program as a recorder, but with the real board painter and sounds: what
// the game draws lands on the test's board picture, in the styles of the test's folder; the
// sounds go to the audio device, where there is one.
class PaintingHost : public RecordingHost {
public:
    PaintingHost(State &state, const QString &stylesFolder, BoardSurface *surface = nullptr)
        : painter(state, stylesFolder), sound(state.settings, stylesFolder), m_surface(surface)
    {
    }

    BoardPainter painter;
    StyleSound sound;

    void AttachBoard() override
    {
        RecordingHost::AttachBoard();
        painter.AttachBoard(m_surface);
    }
    void RedrawBoard() override
    {
        RecordingHost::RedrawBoard();
        painter.RedrawBoard();
    }
    void DrawCell(int16_t x, int16_t y) override
    {
        RecordingHost::DrawCell(x, y);
        painter.DrawCell(x, y);
    }
    void HighlightCell(int16_t x, int16_t y, uint32_t colour) override
    {
        RecordingHost::HighlightCell(x, y, colour);
        painter.HighlightCell(x, y, colour);
    }
    void HighlightLine(const WinningLine &line) override
    {
        RecordingHost::HighlightLine(line);
        painter.HighlightLine(line);
    }
    void RefreshBoard() override
    {
        RecordingHost::RefreshBoard();
        painter.RefreshBoard();
    }
    void ReleaseStyle() override
    {
        RecordingHost::ReleaseStyle();
        painter.ReleaseStyle();
    }
    void PlayStyleSound(const QString &file) override
    {
        RecordingHost::PlayStyleSound(file);
        sound.PlayStyleSound(file);
    }

private:
    BoardSurface *m_surface;
};
