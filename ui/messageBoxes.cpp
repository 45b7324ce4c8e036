#include "ui/messageBoxes.h"

#include <QMessageBox>

namespace messageBoxes {

namespace {

int ask(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QStringLiteral("Krellum"), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);   // a player's name is text, never markup
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

bool confirmEndGame(QWidget *parent)
{
    return ask(parent, QMessageBox::Question, QStringLiteral("Are you sure you want to end the current game?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void showResult(QWidget *parent, const QString &text)
{
    ask(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace messageBoxes
