// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <initializer_list>

// Fonts differ from one desktop to the next. A caption whose text needs more room than
// designed grows to the right, and the controls after it on its row move right as far as it
// grew into them, so that no control touches the one before it. Controls designed in one
// column, one below the other, move together, so that they still share their left edge.
// Captions are the labels without a frame, the check boxes and the option buttons; a caption
// keeps a space of its font between its text and the next control. A text box whose starting
// text does not fit it grows to show that text whole, and pushes the controls after it in the
// same way. The other controls only move.
class CaptionRows {
public:
    // The least room between two controls of a row: the narrowest gap of the design.
    static constexpr int Gap = 3;

    // A row of controls from left to right, as they stand now, at their designed places.
    void add(std::initializer_list<QWidget *> row);
    // Controls of different rows that share their designed left edge.
    void addColumn(std::initializer_list<QWidget *> column);

    // Fits the captions to their text in the font they have now, starting again from the
    // designed places.
    void fit();

private:
    struct Placed {
        QPointer<QWidget> widget;
        int left;
        int width;
        QString text;   // what a text box starts with; it is sized to show it whole
    };

    static int captionWidth(const QList<Placed> &row, qsizetype index);
    static int widthOf(const QList<Placed> &row, qsizetype index);
    void placeRows();
    bool alignColumns();

    QList<QList<Placed>> m_rows;
    QList<QList<QPointer<QWidget>>> m_columns;
    QHash<const QWidget *, int> m_columnLeft;   // where a column has moved its controls to
};
