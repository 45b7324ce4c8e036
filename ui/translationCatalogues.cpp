// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/translationCatalogues.h"

#include "core/dataFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The designed texts are English; a user who names English, or the C locale, before any other
// language gets them. A name Qt does not know also reads as the C locale: the next one is tried.
bool asksForDesignedTexts(const QString &language)
{
    const QLocale locale(language);
    return locale.language() == QLocale::English || language == QLatin1String("C") ||
           language.startsWith(QLatin1String("C.")) || language == QLatin1String("POSIX");
}

bool install(const QLocale &locale, const QString &catalogue, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, catalogue, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString findTranslationsFolder(const QString &programFolder)
{
    return findDataFolder(programFolder, QStringLiteral("translations"));
}

QString installTranslations(const QString &folder, const QStringList &languages)
{
    for (const QString &language : languages) {
        if (asksForDesignedTexts(language))
            return {};
        const QLocale locale(language);
        if (install(locale, QStringLiteral("krellum"), folder)) {
            // Without Qt's catalogue the standard buttons stay English: the rest is still
            // the game's own language.
            install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return language;
        }
    }
    return {};
}
