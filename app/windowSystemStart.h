// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

// The application object, which reaches the window system. Where no display can be opened,
// Qt would end the program with an abort, after lines of its own that advise reinstalling
// it; instead the program prints one line that says what to set and ends with status 1. Qt's
// other messages from the start are held until it has succeeded, and then printed. The line
// is made ahead, in the user's language, while an application object can still translate it.
std::unique_ptr<QApplication> startWindowSystem(int &argc, char **argv, const QString &noDisplayLine);

// That one line, for the environment the program was started in.
QString noDisplayText(const QProcessEnvironment &environment);
