#pragma once
// Paints the register grid's direction column: the cell's background (status
// colours come from the model's row rule, the selection from the style) and
// the incoming or outgoing icon, one pixel from the left edge at the top.
// Every other cell is painted the grid's normal way. Every cell gets a thin
// line at its bottom: the grid has row lines but no column lines.
#include <QPixmap>
#include <QStyledItemDelegate>

class RegisterCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RegisterCellDelegate(QObject* parent = nullptr);

    // The column (model position) holding irany.
    void SetDirectionColumn(int column) { directionColumn_ = column; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static void DrawRowLine(QPainter* painter, const QStyleOptionViewItem& option);

    int directionColumn_ = 0;
    QPixmap incoming_;
    QPixmap outgoing_;
};
