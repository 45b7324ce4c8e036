// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/boardCell.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// The playing field: width x height cells, addressed (x, y) with x the column and y the row.
// It knows its own size, so nothing has to trust the settings to index it.
class BoardArray {
public:
    BoardArray() = default;
    BoardArray(int16_t width, int16_t height)
        : m_width(width), m_height(height), m_cells(std::size_t(width) * std::size_t(height))
    {
        assert(width >= 0 && height >= 0);
    }

    int16_t width() const { return m_width; }
    int16_t height() const { return m_height; }
    // No board: none allocated yet, or the last one let go while a new game is set up.
    bool isEmpty() const { return m_cells.empty(); }
    bool contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    BoardCell &operator()(int x, int y) { return m_cells[index(x, y)]; }
    const BoardCell &operator()(int x, int y) const { return m_cells[index(x, y)]; }

private:
    std::size_t index(int x, int y) const
    {
        assert(contains(x, y));
        return std::size_t(x) * std::size_t(m_height) + std::size_t(y);
    }

    int16_t m_width = 0;
    int16_t m_height = 0;
    std::vector<BoardCell> m_cells;
};
