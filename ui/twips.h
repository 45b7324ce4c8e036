// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// Window geometry is designed in twips; the screen counts 15 twips to a pixel.
inline constexpr int TwipsPerPixel = 15;

// The designed outer sizes count a window frame of this size around the client area,
// whatever the window manager really draws, so that the layout is the same everywhere.
inline constexpr int FrameWidthTwips = 120;
inline constexpr int FrameHeightTwips = 690;

constexpr int pixels(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr int twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}
