#pragma once
// Paints the yes/no columns of a list grid as pictures instead of text: a
// tick for a value of exactly "I", the other picture for anything else (NULL
// included), drawn a fixed distance right of the cell's left edge. The cell's
// background (sort colour, selection) is painted the grid's normal way;
// other columns are painted as usual.
#include <QPixmap>
#include <QSet>
#include <QStyledItemDelegate>

class TickCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // offset: pixels from the cell's left edge to the picture.
    explicit TickCellDelegate(int offset, QObject* parent = nullptr);

    // Columns (model positions) drawn as pictures.
    void SetTickColumns(const QSet<int>& columns) { columns_ = columns; }
    bool IsTickColumn(int column) const { return columns_.contains(column); }

    // The pictures, 16 x 16, drawn in code.
    static QPixmap TickPicture();
    static QPixmap NoTickPicture();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int offset_;
    QSet<int> columns_;
    QPixmap tick_;
    QPixmap noTick_;
};
