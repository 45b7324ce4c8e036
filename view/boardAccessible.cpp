// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/boardAccessible.h"

#include "view/accessibleBoard.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace boardAccessible {

namespace {

// Only widgets that offer the board get the board's interfaces, so this is never null there.
const AccessibleBoard &shown(const QWidget *surface)
{
    return *qobject_cast<const AccessibleBoard *>(surface);
}

// Asked of the widget anew at each call, so a table or cell made before a new game answers for the
// board shown now.
const BoardArray &board(const QWidget *surface)
{
    return shown(surface).shownBoard();
}

QString content(const BoardCell &cell)
{
    //: What a square holds, as a screen reader tells it.
    if (!cell.Occupied)
        return QCoreApplication::translate("boardAccessible", "empty");
    switch (cell.Owner) {
    case 0:
        return QStringLiteral("X");
    case 1:
        return QStringLiteral("O");
    case ObstacleOwner:
        //: What a square holds, as a screen reader tells it.
        return QCoreApplication::translate("boardAccessible", "obstacle");
    default:
        return QCoreApplication::translate("boardAccessible", "empty");
    }
}

// The cell under the keyboard cursor while the board has focus.
bool hasFocusAt(const QWidget *surface, int column, int row)
{
    const std::optional<QPoint> square = shown(surface).focusedSquare();
    return square && *square == QPoint(column, row);
}

// Children are numbered row by row from 0. BoardTableAccessible::child undoes this by division,
// and the announce functions send the same number, so all must change together. With 10 columns,
// column 3 of row 2 is 2 * 10 + 3 = 23.
int childIndex(const QWidget *surface, int column, int row)
{
    return row * board(surface).width() + column;
}

QString cellName(const QWidget *surface, int column, int row)
{
    //: A square, as a screen reader names it; %3: what it holds, such as "empty".
    return QCoreApplication::translate("boardAccessible", "column %1, row %2: %3")
        .arg(column).arg(row).arg(content(board(surface)(column, row)));
}

// One cell, as a child of the table. It holds only the widget and its own position and looks up
// the content at each query, so a move on the board needs no update here.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(QWidget *surface, int column, int row)
        : m_surface(surface), m_column(column), m_row(row)
    {
    }

    // A cell made for a larger board turns invalid on a smaller one, and valid again once the
    // board is large enough. The widget is tested first because board() dereferences it.
    bool isValid() const override { return m_surface && board(m_surface).contains(m_column, m_row); }
    // With no QObject behind a cell, events about it name the widget and a child index instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_surface ? m_surface->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_surface); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? cellName(m_surface, m_column, m_row) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The geometry counts from the picture's corner, but accessibility wants screen
        // coordinates; only the corner is mapped, as the size stays the same.
        const QRect cell = shown(m_surface).shownGeometry().rect(int16_t(m_column), int16_t(m_row));
        return QRect(m_surface->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State cellState;
        cellState.focusable = true;
        cellState.focused = hasFocusAt(m_surface, m_column, m_row);
        return cellState;
    }
    // Besides assistive technology, indexOfChild depends on this cast to get a cell's column and
    // row back.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    bool isSelected() const override { return false; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Becomes null when the widget is destroyed, so a cell that is still registered then reports
    // itself invalid.
    QPointer<QWidget> m_surface;
    int m_column;
    int m_row;
};

class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(QWidget *surface)
        : QAccessibleWidget(surface, QAccessible::Table,
                            //: The board's name for a screen reader.
                            QCoreApplication::translate("boardAccessible", "Board"))
    {
    }

    ~BoardTableAccessible() override
    {
        // The cells belong to Qt's accessibility registry, not to the widget, so they must be
        // deleted here by id.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *focusChild() const override
    {
        const std::optional<QPoint> square = shown(widget()).focusedSquare();
        // The square holds the column in x and the row in y, while cellAt takes the row first.
        return square ? cellAt(square->y(), square->x()) : nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        // This also guards the division below: a board without columns has no children, so every
        // index is refused. With 10 columns, index 23 gives row 2, column 3.
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // tableCellInterface() is not const, hence the cast; it gives null for a child that is not
        // a table cell, and the answer is then -1.
        const auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        return cell ? childIndex(widget(), cell->columnIndex(), cell->rowIndex()) : -1;
    }
    // The cell under a point is the one a click there would choose.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A click position may fall off the board, past the last column for instance; cellAt then
        // returns null.
        const QPoint cell = shown(widget()).shownGeometry().cellAt(widget()->mapFromGlobal(QPoint(x, y)));
        return cellAt(cell.y(), cell.x());
    }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (!board(widget()).contains(column, row))
            return nullptr;
        const int key = row << 8 | column;   // boards have at most 48 columns
        auto found = m_cells.constFind(key);
        if (found == m_cells.constEnd())
            found = m_cells.insert(key, QAccessible::registerAccessibleInterface(
                                            new CellAccessible(widget(), column, row)));
        return QAccessible::accessibleInterface(*found);
    }
    int rowCount() const override { return board(widget()).height(); }
    int columnCount() const override { return board(widget()).width(); }
    QString rowDescription(int row) const override { return QCoreApplication::translate("boardAccessible", "row %1")
        .arg(row); }
    QString columnDescription(int column) const override { return QCoreApplication::translate(
        "boardAccessible", "column %1")
        .arg(column); }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // The board has no selection: the queries from here on report none, and requests to change it
    // are refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to refresh, since size and content are read from the board at each query.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Ids of the cells made so far, by cellAt's key; mutable because the const cellAt fills it.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// Qt offers each object that needs an interface to the installed factories. Null declines it, so
// other widgets keep their usual interface.
QAccessibleInterface *createForBoard(const QString &, QObject *object)
{
    auto *surface = qobject_cast<QWidget *>(object);
    if (surface && qobject_cast<AccessibleBoard *>(object))
        return new BoardTableAccessible(surface);
    return nullptr;
}

} // namespace

// Must run before a board's interface is first asked for, because Qt keeps the interface it has
// once made for an object.
void install()
{
    QAccessible::installFactory(createForBoard);
}

void announceCell(QWidget *surface, int16_t x, int16_t y)
{
    // The cast comes first because board() relies on it; a null surface fails it too.
    if (!qobject_cast<AccessibleBoard *>(surface) || !board(surface).contains(x, y))
        return;
    QAccessibleEvent event(surface, QAccessible::NameChanged);
    event.setChild(childIndex(surface, x, y));
    QAccessible::updateAccessibility(&event);
}

void announceBoard(QWidget *surface)
{
    // A reset covers the board's size as well as its content, so a new game needs no event for
    // each cell.
    QAccessibleTableModelChangeEvent event(surface, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void announceFocus(QWidget *surface)
{
    const auto *offered = qobject_cast<AccessibleBoard *>(surface);
    const std::optional<QPoint> square = offered ? offered->focusedSquare() : std::nullopt;
    // Without keyboard focus there is no square, and no event is sent that would draw a screen
    // reader to the board.
    if (!square)
        return;
    QAccessibleEvent event(surface, QAccessible::Focus);
    event.setChild(childIndex(surface, square->x(), square->y()));
    QAccessible::updateAccessibility(&event);
}

} // namespace boardAccessible
