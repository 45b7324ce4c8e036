// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

// Whether the windows show the designed texts, as in the C locale or in English, and not a
// catalogue's: only the designed texts give the designed sizes.
bool checkedInTheDesignedTexts();
