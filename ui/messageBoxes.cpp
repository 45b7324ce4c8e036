// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/messageBoxes.h"

#include "ui/placed.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace messageBoxes {

namespace {

// How many lines of the title's text a title bar's icon or button takes, square.
constexpr int TitleBarButtonLines = 2;

// A title bar holds the title between the window's icon and up to three buttons, each about
// two lines of text square, and elides a title that finds no room there: a box as narrow as
// "It's a tie!" would show its title "Krellum" as "...". A row of that width keeps it wide enough.
void leaveRoomForTheTitle(QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 4 * TitleBarButtonLines * metrics.height();
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

QMessageBox *openBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton defaultButton)
{
    auto *box = new QMessageBox(icon, QStringLiteral("Krellum"), text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);   // a player's name is text, never markup
    // A window takes the desktop's font, not its parent's: the box keeps the windows' own.
    box->setFont(parent ? parent->window()->font() : designedFont());
    box->setDefaultButton(defaultButton);
    leaveRoomForTheTitle(*box);
    box->open();
    return box;
}

} // namespace

void confirmEndGame(QWidget *parent, std::function<void()> yes)
{
    QMessageBox *box = openBox(parent, QMessageBox::Question,
                               QCoreApplication::translate(
                                   "messageBoxes", "Are you sure you want to end the current game?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    QObject::connect(box, &QMessageBox::finished, box, [yes = std::move(yes)](int answer) {
        if (answer == QMessageBox::Yes)
            yes();
    });
}

void showResult(QWidget *parent, const QString &text)
{
    openBox(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace messageBoxes
