// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

#include <functional>

// Hands the next modal window to answer as soon as it is open, from inside its own event
// loop, so a test can fill in and close a dialog or a message box that blocks the caller.
inline void answerNextModal(std::function<void(QWidget *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Runs the event loop until no modal window is open any more, the one that is open answered;
// false when it was not answered in time.
inline bool waitUntilAnswered()
{
    return QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10'000);
}
