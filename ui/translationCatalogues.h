// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The folder of the game's compiled catalogues: "translations" beside the program in a build
// tree, otherwise ../share/krellum/translations beside its bin folder (an installed program).
QString findTranslationsFolder(const QString &programFolder);

// Installs, on the application object that exists now, the game's catalogue and Qt's own (for
// the standard buttons) in the first of the user's languages, most wanted first, that the game
// speaks. English, or a language named before any the game speaks, keeps the designed texts.
// The catalogues belong to the application and go with it. Returns the language chosen, or
// nothing for the designed texts.
QString installTranslations(const QString &folder, const QStringList &languages = QLocale().uiLanguages());
