// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/modDefs.h"
#include "surfaceProbe.h"
#include "view/boardPainter.h"

#include <QTest>

// A full repaint takes short cuts that drawing one cell at a time cannot: it must still
// end in the very picture that the game's cell-by-cell drawing leaves.
class tst_repaintAgreement : public QObject {
    Q_OBJECT
private slots:
    void repaintShowsWhatTheMovesDrew_data();
    void repaintShowsWhatTheMovesDrew();
};

namespace {

// Free, X, O and obstacle cells in turn, so every kind of cell has every kind of neighbour.
BoardCell patternCell(int x, int y)
{
    switch ((x + 2 * y) % 4) {
    case 1: return BoardCell{true, 0};
    case 2: return BoardCell{true, 1};
    case 3: return BoardCell{true, ObstacleOwner};
    default: return BoardCell{};
    }
}

} // namespace

void tst_repaintAgreement::repaintShowsWhatTheMovesDrew_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("height");   // of the picture, which sets CellSize and PenWidth
    QTest::newRow("1 x 1, 336 px") << 1 << 336;
    QTest::newRow("3 x 3, 340 px") << 3 << 340;
    QTest::newRow("8 x 8, 381 px: the grid reaches beyond the picture") << 8 << 381;
    QTest::newRow("17 x 17, 500 px") << 17 << 500;
    QTest::newRow("30 x 30, 1000 px: pen 2") << 30 << 1000;
    QTest::newRow("48 x 48, 1000 px") << 48 << 1000;
    QTest::newRow("48 x 48, 200 px: pen 1") << 48 << 200;
}

void tst_repaintAgreement::repaintShowsWhatTheMovesDrew()
{
    QFETCH(int, size);
    QFETCH(int, height);
    State state = drawnStyleState();
    SurfaceProbe probe(state, height, height);
    BoardPainter painter(state, QString());
    painter.AttachBoard(&probe.surface);
    state.settings.BoardWidth = state.settings.BoardHeight = int16_t(size);
    modDefs::AllocateBoard(state);
    painter.RedrawBoard();
    for (int16_t x = 0; x < size; ++x) {
        for (int16_t y = 0; y < size; ++y) {
            state.field.Board(x, y) = patternCell(x, y);
            if (state.field.Board(x, y).Occupied)
                painter.DrawCell(x, y);
        }
    }
    const QImage drawnMoveByMove = probe.surface.image().copy();
    painter.RedrawBoard();
    QCOMPARE(probe.surface.image(), drawnMoveByMove);
}

QTEST_MAIN(tst_repaintAgreement)
#include "tst_repaintAgreement.moc"
