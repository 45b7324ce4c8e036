// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "formatTone.h"
#include "audio/soundPlayer.h"
#include "core/modDefs.h"
#include "core/modGame.h"
#include "core/styleFileNames.h"
#include "net/loggingServer.h"
#include "net/peerFlood.h"
#include "stylefiles/testStyleFolder.h"
#include "view/paintingHost.h"

#include <QEventLoop>
#include <QHash>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>
#include <optional>

// Clicks on a board with the sounds on, each at a moment drawn around the end of the latest sound
// a click started, or around the time the player lets that sound go (the sound server's
// buffer, 200 ms, after its end), or at once; marks, wins, ties and refused squares, in sounds of
// three sample formats; and all the while a peer floods the log with one-character lines. This
// is how quick play once made the sound output destroy its sink inside a click.
class ClickStorm {
public:
    explicit ClickStorm(quint32 seed)
        : m_style(m_styles.path(), QStringLiteral("Storm"))
        , m_host(m_state, m_styles.path())
        , m_random(seed)
    {
        putSound(styleFiles::Mark, 1, 16, 0.06, 660);
        putSound(styleFiles::No, 1, 8, 0.03, 330);
        putSound(styleFiles::Win, 2, 16, 0.25, 880);
        putSound(styleFiles::Lose, 1, 16, 0.12, 220);
        m_state.settings.StyleName = QStringLiteral("Storm");
        m_state.settings.PlaySounds = true;
        m_state.settings.BoardWidth = 6;
        m_state.settings.BoardHeight = 6;
        m_state.settings.CellsToWin = 4;
        QObject::connect(&m_host.sound.player(), &SoundPlayer::playRequested, [this](const QString &path) {
            m_lastSoundMs = m_soundMs.value(path);
        });
        if (m_server.peerConnected())
            m_flood.emplace(m_server.peer, 200'000'000, piecesOf(FloodKind::OneCharacterLines));
        newGame();
        m_host.sound.prepareForGame();
    }

    // Whether the peer got through to flood the log.
    bool flooding() const { return m_flood.has_value(); }
    // The peer stops and closes; true once the game has taken all it sent and logged the end.
    bool stopFlooding()
    {
        m_flood.reset();
        m_server.peer.disconnectFromHost();
        QEventLoop loop;
        QObject::connect(&m_server.net, &NetConnection::logLine, &loop, [this, &loop] {
            if (m_server.connectionEnded())
                loop.quit();
        });
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        if (!m_server.connectionEnded())
            loop.exec();
        return m_server.connectionEnded();
    }

    // Runs the event loop until `clicks` clicks have been handled. Each click is due when it is
    // due, as a person's are, whether the one before has been handled or not: a call that runs
    // events while it handles one click may be handed the next.
    void run(int clicks, const std::function<void()> &afterEachClick = {})
    {
        QEventLoop loop;
        int scheduled = 1;
        int handled = 0;
        std::function<void()> arrive = [&] {
            if (scheduled < clicks) {
                ++scheduled;
                QTimer::singleShot(nextInterval(), &loop, arrive);
            }
            click();
            if (afterEachClick)
                afterEachClick();
            if (++handled == clicks)
                loop.quit();
        };
        QTimer::singleShot(0, &loop, arrive);
        loop.exec();
    }

    PaintingHost &host() { return m_host; }
    QString soundPath(std::string_view file) const { return m_style.path(styleFiles::name(file)); }

private:
    void putSound(std::string_view file, int channels, int bitsPerSample, double seconds, double frequency)
    {
        const QString name = styleFiles::name(file);
        m_style.putBytes(name, formatTone(channels, bitsPerSample, seconds, frequency).file);
        m_soundMs.insert(m_style.path(name), int(seconds * 1000));
    }

    void newGame()
    {
        modDefs::AllocateBoard(m_state);
        int16_t obstacles = 0;
        while (obstacles < 3) {
            BoardCell &cell = m_state.field.Board(m_random.bounded(6), m_random.bounded(6));
            if (!cell.Occupied) {
                cell = BoardCell{true, ObstacleOwner};
                ++obstacles;
            }
        }
        m_state.game.GameActive = true;
        m_state.game.MovesMade = 0;
        m_state.game.FreeCells = 36 - obstacles;
        m_state.game.CurrentPlayer = 0;
    }

    // A game that has ended takes a few refused clicks before the next begins.
    void click()
    {
        if (!m_state.game.GameActive && m_random.bounded(4) == 0)
            newGame();
        modGame::chooseSquare(m_state, m_host, int16_t(m_random.bounded(6)), int16_t(m_random.bounded(6)));
    }

    int nextInterval()
    {
        constexpr int letGoMs = 200;
        const int jitter = m_random.bounded(-40, 41);
        switch (m_random.bounded(3)) {
        case 0:
            return m_random.bounded(40);
        case 1:
            return std::max(0, m_lastSoundMs + jitter);
        default:
            return std::max(0, m_lastSoundMs + letGoMs + jitter);
        }
    }

    TestStyles m_styles;
    TestStyleFolder m_style;
    State m_state;
    PaintingHost m_host;
    LoggingServer m_server;
    std::optional<Flood> m_flood;
    QRandomGenerator m_random;
    QHash<QString, int> m_soundMs;   // by path
    int m_lastSoundMs = 0;
};
