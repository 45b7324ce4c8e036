// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>
#include <string_view>

// The nine files of a style folder, each named once for the whole program: the game's sounds,
// the loader, the bundled styles' generator, the style checker and the tests all take them
// from here. The bitmaps come in the order of the style's images.
namespace styleFiles {

inline constexpr std::string_view Cell = "cell.bmp";
inline constexpr std::string_view X = "x.bmp";
inline constexpr std::string_view O = "o.bmp";
inline constexpr std::string_view Obstacle = "obstacle.bmp";
inline constexpr std::string_view Highlight = "highlight.bmp";

inline constexpr std::string_view Mark = "mark.wav";
inline constexpr std::string_view Win = "win.wav";
inline constexpr std::string_view Lose = "lose.wav";
inline constexpr std::string_view No = "no.wav";

inline constexpr std::array<std::string_view, 5> Bitmaps = {Cell, X, O, Obstacle, Highlight};
inline constexpr std::array<std::string_view, 4> Sounds = {Mark, Win, Lose, No};

inline QString name(std::string_view file)
{
    return QString::fromLatin1(file.data(), qsizetype(file.size()));
}

} // namespace styleFiles
