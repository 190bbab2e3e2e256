/*
 * Draws both pictures once, in the constructor, and reuses them on every paint. For a tick column,
 * paint lets the style draw the cell without its text. It then reads the row's value through
 * DataSetModel by the column's field name and draws one of the two pictures, centred vertically.
 */
#include "TickCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "DataSetModel.h"

TickCellDelegate::TickCellDelegate(int offset, QObject* parent)
    : QStyledItemDelegate(parent), offset_(offset), tick_(TickPicture()), noTick_(NoTickPicture()) {}

QPixmap TickCellDelegate::TickPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Colours and pen widths are fixed, so the pictures do not follow the style's palette.
    p.setPen(QPen(QColor(0x1E, 0x8C, 0x2E), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath mark;
    mark.moveTo(3, 8.5);
    mark.lineTo(6.5, 12);
    mark.lineTo(13, 4);
    p.drawPath(mark);
    return picture;
}

QPixmap TickCellDelegate::NoTickPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    return picture;
}

void TickCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!IsTickColumn(index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();  // the picture says it
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    bool yes = false;
    // Models other than DataSetModel leave yes false and always get the no-tick picture.
    if (const auto* model = qobject_cast<const DataSetModel*>(index.model())) {
        const std::string& field = model->Column(index.column()).FieldName;
        const Variant value = model->FieldValue(index.row(), field);
        yes = !value.IsNull() && value.AsString() == "I";
    }
    const QPixmap& picture = yes ? tick_ : noTick_;
    // For example, a 22-pixel-high cell puts the 16-pixel picture (22 − 16) / 2 = 3 pixels below
    // its top.
    const int top = opt.rect.top() + (opt.rect.height() - picture.height()) / 2;
    painter->drawPixmap(opt.rect.left() + offset_, top, picture);
}
