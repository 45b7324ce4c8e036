// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// The yardstick for the game's start-up: as little as a Qt Widgets program with a main
// window and a menu can be.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    window.show();
    return application.exec();
}
