// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "modalAnswer.h"
#include "core/modDefs.h"
#include "ui/frmNewGame.h"
#include "ui/messageBoxes.h"
#include "ui/translationCatalogues.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

namespace {

const QString translationsFolder = QStringLiteral(KRELLUM_TRANSLATIONS_DIR);

// What a player reads first in each kind of window: the dialog's title, a tab, a caption
// and a button, and the game's end in a message box.
QStringList firstTexts()
{
    State state;
    frmNewGame dialog(state, QString());
    return {dialog.windowTitle(), dialog.tabMode->tabText(1), dialog.lblIP->text(), dialog.cmdAccept->text(),
            QCoreApplication::translate("modGame", "It's a tie!")};
}

// The texts on the buttons of the box that asks before a game is ended; it is answered No.
QStringList confirmationButtons()
{
    QStringList texts;
    answerNextModal([&texts](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        texts << box->text() << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    messageBoxes::confirmEndGame(nullptr, [] {});
    return waitUntilAnswered() ? texts : QStringList();
}

} // namespace

class tst_translations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void designedTextsWithoutACatalogue_data();
    void designedTextsWithoutACatalogue();
    void catalogueOfTheFirstLanguageSpoken_data();
    void catalogueOfTheFirstLanguageSpoken();
    void standardButtonsSpeakTheLanguage_data();
    void standardButtonsSpeakTheLanguage();
    void translationsFolderBesideTheProgram();
};

// The catalogues belong to the application; each case starts without any.
void tst_translations::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_translations::designedTextsWithoutACatalogue_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")};
    QTest::newRow("C locale, UTF-8") << QStringList{QStringLiteral("C.UTF-8")};
    QTest::newRow("POSIX") << QStringList{QStringLiteral("POSIX")};
    QTest::newRow("English") << QStringList{QStringLiteral("en-US"), QStringLiteral("en")};
    QTest::newRow("English before German") << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")};
    QTest::newRow("only languages without a catalogue") << QStringList{QStringLiteral("es-ES"), QStringLiteral("ja")};
    QTest::newRow("no language") << QStringList{};
}

void tst_translations::designedTextsWithoutACatalogue()
{
    QFETCH(QStringList, languages);
    QCOMPARE(installTranslations(translationsFolder, languages), QString());
    QCOMPARE(firstTexts(), (QStringList{QStringLiteral("Krellum - New game"), QStringLiteral("Remote"),
                                        QStringLiteral("IP adress"), QStringLiteral("&Accept"),
                                        QStringLiteral("It's a tie!")}));
    QCOMPARE(modDefs::programVersionText().left(8), QStringLiteral("Version "));
    QCOMPARE(confirmationButtons(), (QStringList{QStringLiteral("Are you sure you want to end the current game?"),
                                                 QStringLiteral("&Yes"), QStringLiteral("&No")}));
}

void tst_translations::catalogueOfTheFirstLanguageSpoken_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("texts");
    const QStringList german{QStringLiteral("Krellum - Neues Spiel"), QStringLiteral("Netzwerk"),
                             QStringLiteral("IP-Adresse"), QStringLiteral("Ü&bernehmen"), QStringLiteral("Unentschieden!")};
    const QStringList french{QStringLiteral("Krellum - Nouvelle partie"), QStringLiteral("Réseau"),
                             QStringLiteral("Adresse IP"), QStringLiteral("A&ccepter"), QStringLiteral("Match nul !")};
    QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << "de-DE" << german;
    QTest::newRow("Swiss German") << QStringList{QStringLiteral("de-CH")} << "de-CH" << german;
    QTest::newRow("French") << QStringList{QStringLiteral("fr")} << "fr" << french;
    QTest::newRow("Canadian French") << QStringList{QStringLiteral("fr-CA")} << "fr-CA" << french;
    QTest::newRow("French after a language without a catalogue")
        << QStringList{QStringLiteral("es-ES"), QStringLiteral("fr-FR")} << "fr-FR" << french;
    QTest::newRow("German before English") << QStringList{QStringLiteral("de"), QStringLiteral("en")} << "de" << german;
}

void tst_translations::catalogueOfTheFirstLanguageSpoken()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QFETCH(QStringList, texts);
    QCOMPARE(installTranslations(translationsFolder, languages), chosen);
    QCOMPARE(firstTexts(), texts);
}

void tst_translations::standardButtonsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("German") << "de"
                            << QStringList{QStringLiteral("Willst du das laufende Spiel wirklich beenden?"),
                                           QStringLiteral("&Ja"), QStringLiteral("&Nein")};
    QTest::newRow("French") << "fr"
                            << QStringList{QStringLiteral("Voulez-vous vraiment terminer la partie en cours ?"),
                                           QStringLiteral("&Oui"), QStringLiteral("&Non")};
}

// Qt's own catalogue comes with Qt's translations, a package of its own.
void tst_translations::standardButtonsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    const QString qtCatalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(language);
    if (!QFileInfo::exists(qtCatalogue))
        QSKIP("Qt's translations are not installed");
    QCOMPARE(installTranslations(translationsFolder, {language}), language);
    QCOMPARE(confirmationButtons(), texts);
}

void tst_translations::translationsFolderBesideTheProgram()
{
    QCOMPARE(findTranslationsFolder(QFileInfo(translationsFolder).path()), translationsFolder);
    QCOMPARE(findTranslationsFolder(QStringLiteral("/opt/krellum/bin")), QStringLiteral("/opt/krellum/share/krellum/translations"));
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
