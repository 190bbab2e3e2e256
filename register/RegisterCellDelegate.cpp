/*
 * Paints the register grid's cells. In the direction column, the style draws only the item panel,
 * with the text cleared, and then one of two icons loaded in the constructor is drawn. The icon is
 * chosen by the row's irany value, read through DataSetModel. Other columns use the default
 * painting. Both kinds of cell finish with DrawRowLine.
 */
#include "RegisterCellDelegate.h"

#include <QApplication>
#include <QPainter>

#include "DataSetModel.h"
#include "RegisterIcons.h"

RegisterCellDelegate::RegisterCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent), incoming_(RegisterIcons::Incoming()), outgoing_(RegisterIcons::Outgoing()) {}

void RegisterCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // directionColumn_ starts at 0, so until SetDirectionColumn is called the first column is
    // painted as the direction column.
    if (index.column() != directionColumn_) {
        QStyledItemDelegate::paint(painter, option, index);
        DrawRowLine(painter, option);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();  // the icon says it; the number would only clutter
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Only the panel primitive is drawn, which paints the background and selection but neither the
    // text nor the model's own decoration.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    const auto* model = qobject_cast<const DataSetModel*>(index.model());
    // irany 1 gives the incoming icon and any other value the outgoing one. A read that throws
    // also gives outgoing. A model that is not a DataSetModel leaves the incoming icon.
    bool incoming = true;
    if (model) {
        try {
            incoming = model->FieldValue(index.row(), "irany").AsInt64() == 1;
        } catch (const std::exception&) {
            incoming = false;
        }
    }
    // The pixmap is drawn at its own size, not scaled to the cell.
    painter->drawPixmap(opt.rect.left() + 1, opt.rect.top(), incoming ? incoming_ : outgoing_);
    DrawRowLine(painter, option);
}

void RegisterCellDelegate::DrawRowLine(QPainter* painter, const QStyleOptionViewItem& option) {
    // Horizontal lines between the rows, none between the columns.
    painter->save();
    // save and restore keep this pen from carrying over into later painting with the same painter.
    painter->setPen(option.palette.color(QPalette::Midlight));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
