// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

// Clicks a widget over and over while something else runs, and keeps how long each click
// waited. Each click takes the road of the window system's: a byte on a socket of its own,
// read when the event loop comes to it, then a mouse event posted to the widget. The next
// click follows once the last was handled.
class ClickProbe : public QWidget {
public:
    ClickProbe()
    {
        resize(40, 40);
        show();
        m_display.listen(QHostAddress::LocalHost, 0);
        m_sender.connectToHost(QHostAddress::LocalHost, m_display.serverPort());
        m_sender.waitForConnected(5000);
        m_display.waitForNewConnection(5000);
        m_receiver = m_display.nextPendingConnection();
        if (!m_receiver)
            return;
        connect(m_receiver, &QTcpSocket::readyRead, this, &ClickProbe::postClick);
        connect(&m_ticks, &QTimer::timeout, this, &ClickProbe::click);
        m_ticks.start(5);
    }

    // False when the probe's own connection could not be made: then it never clicks.
    bool ready() const { return m_receiver != nullptr; }

    int clicksHandled() const { return int(m_waitsNs.size()); }
    // How long each click handled waited, in nanoseconds.
    const QList<qint64> &waitsNs() const { return m_waitsNs; }

protected:
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_waitsNs << m_sinceSent.nsecsElapsed();
        m_waiting = false;
    }

private:
    void click()
    {
        if (m_waiting)
            return;
        m_sinceSent.start();
        m_waiting = true;
        m_sender.write("c");
        m_sender.flush();
    }

    void postClick()
    {
        m_receiver->readAll();
        const QPointF at(20, 20);
        QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
    }

    QTcpServer m_display;
    QTcpSocket m_sender;
    QTcpSocket *m_receiver = nullptr;
    QTimer m_ticks;
    QElapsedTimer m_sinceSent;
    bool m_waiting = false;
    QList<qint64> m_waitsNs;
};
