// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "testLanguage.h"

#include "ui/translationCatalogues.h"

#include <QCoreApplication>
#include <QString>

namespace {

QString &testLanguage()
{
    static QString language;
    return language;
}

// The windows are checked in each language the game speaks: as in the game, the user's
// languages (LANGUAGE first) choose the catalogue, from the application's start on.
void installTestLanguage()
{
    testLanguage() = installTranslations(QStringLiteral(KRELLUM_TRANSLATIONS_DIR));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestLanguage)

bool checkedInTheDesignedTexts()
{
    return testLanguage().isEmpty();
}
