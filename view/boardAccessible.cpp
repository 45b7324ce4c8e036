#include "view/boardAccessible.h"

#include "core/modDefs.h"
#include "view/boardSurface.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace boardAccessible {

namespace {

// The board's own size, not the settings: between a new game's Accept and its new board
// the settings already describe a board that does not exist yet.
const BoardArray &board(const QWidget *surface)
{
    return static_cast<const BoardSurface *>(surface)->state().field.Board;
}

int cellSize(const QWidget *surface)
{
    return static_cast<const BoardSurface *>(surface)->state().metrics.CellSize;
}

QString content(const BoardCell &cell)
{
    if (!cell.Occupied)
        return QStringLiteral("empty");
    switch (cell.Owner) {
    case 0:
        return QStringLiteral("X");
    case 1:
        return QStringLiteral("O");
    case ObstacleOwner:
        return QStringLiteral("obstacle");
    default:
        return QStringLiteral("empty");
    }
}

// The cell under the keyboard cursor while the board has focus.
bool hasFocusAt(const QWidget *surface, int column, int row)
{
    const auto *board = qobject_cast<const BoardSurface *>(surface);
    return board && board->hasFocus() && board->cursorSquare() == QPoint(column, row);
}

int childIndex(const QWidget *surface, int column, int row)
{
    return row * board(surface).width() + column;
}

QString cellName(const QWidget *surface, int column, int row)
{
    return QStringLiteral("column %1, row %2: %3").arg(column).arg(row).arg(content(board(surface)(column, row)));
}

class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(QWidget *surface, int column, int row)
        : m_surface(surface), m_column(column), m_row(row)
    {
    }

    bool isValid() const override { return m_surface && board(m_surface).contains(m_column, m_row); }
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
        const int size = cellSize(m_surface);
        return QRect(m_surface->mapToGlobal(QPoint(m_column * size, m_row * size)), QSize(size, size));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State cellState;
        cellState.focusable = true;
        cellState.focused = hasFocusAt(m_surface, m_column, m_row);
        return cellState;
    }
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
    QPointer<QWidget> m_surface;
    int m_column;
    int m_row;
};

class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(QWidget *surface)
        : QAccessibleWidget(surface, QAccessible::Table, QStringLiteral("Board"))
    {
    }

    ~BoardTableAccessible() override
    {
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
        const QPoint square = static_cast<BoardSurface *>(widget())->cursorSquare();
        return hasFocusAt(widget(), square.x(), square.y()) ? cellAt(square.y(), square.x()) : nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        return cell ? childIndex(widget(), cell->columnIndex(), cell->rowIndex()) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const int size = cellSize(widget());
        if (size <= 0 || local.x() < 0 || local.y() < 0)
            return nullptr;
        return cellAt(local.y() / size, local.x() / size);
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
    QString rowDescription(int row) const override { return QStringLiteral("row %1").arg(row); }
    QString columnDescription(int column) const override { return QStringLiteral("column %1").arg(column); }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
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
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface *createForBoard(const QString &, QObject *object)
{
    if (auto *surface = qobject_cast<BoardSurface *>(object))
        return new BoardTableAccessible(surface);
    return nullptr;
}

} // namespace

void install()
{
    QAccessible::installFactory(createForBoard);
}

void announceCell(BoardSurface *surface, int16_t x, int16_t y)
{
    if (!board(surface).contains(x, y))
        return;
    QAccessibleEvent event(surface, QAccessible::NameChanged);
    event.setChild(childIndex(surface, x, y));
    QAccessible::updateAccessibility(&event);
}

void announceBoard(BoardSurface *surface)
{
    QAccessibleTableModelChangeEvent event(surface, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void announceFocus(BoardSurface *surface)
{
    const QPoint square = surface->cursorSquare();
    if (!hasFocusAt(surface, square.x(), square.y()))
        return;
    QAccessibleEvent event(surface, QAccessible::Focus);
    event.setChild(childIndex(surface, square.x(), square.y()));
    QAccessible::updateAccessibility(&event);
}

} // namespace boardAccessible
