// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>

// What a file is, as its first bytes tell, for the author of a style who renamed an image or
// a sound instead of saving it as the game wants: "a PNG image", "an MP3 sound", "empty".
// An empty text when its bytes name none of the formats known here.
QString formatOfFirstBytes(QByteArrayView bytes);
