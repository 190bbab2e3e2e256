/*
 * Paints each totals cell by hand: the background comes from the row's statusz shade, then the sor
 * column gets its two-line label and every other column its amount, shrunk to fit. LabelWidth
 * measures a sor cell with the same fonts and indents that paint uses, so the panel can size that
 * column to its widest label. The two must change together.
 */
#include "TotalsCellDelegate.h"

#include <QPainter>
#include <algorithm>

#include "AppColors.h"
#include "DataSetModel.h"
#include "RegisterShading.h"
#include "ShadeColor.h"
#include "UiText.h"

namespace {

QFont WithSize(QFont font, int points, bool bold) {
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Where the two lines of the sor column start, from the cell's left edge.
constexpr int kLabelIndent = 2;
constexpr int kStatusIndent = 12;

}  // namespace

TotalsCellDelegate::TotalsCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// Takes the wider of the two lines, each measured at the indent it is drawn at: a 60-pixel label
// gives 62 and a 45-pixel bold status gives 57, so the result is 62 + 6 = 68.
int TotalsCellDelegate::LabelWidth(const QFont& base, const QString& label, const QString& statusName) {
    const int labelWidth = kLabelIndent + QFontMetrics(WithSize(base, 9, false)).horizontalAdvance(label);
    const int statusWidth = kStatusIndent + QFontMetrics(WithSize(base, 9, true)).horizontalAdvance(statusName);
    // A few pixels between the label and the amount beside it.
    return std::max(labelWidth, statusWidth) + 6;
}

void TotalsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const DataSetModel*>(index.model());
    // Only DataSetModel offers the field lookups the shade and the label need, so any other model
    // gets the default painting.
    if (!model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int row = index.row();
    const QRect cell = option.rect;
    painter->save();
    const QColor shade = ShadeColor(TotalsRowShade(model->FieldValue(row, "statusz")), option.palette);
    // A Keep shade yields an invalid colour, so the cell is filled with the base colour instead.
    painter->fillRect(cell, shade.isValid() ? shade : option.palette.color(QPalette::Base));
    painter->setPen(option.palette.color(QPalette::Text));
    const std::string& field = model->Column(index.column()).FieldName;
    if (field == "sor") {
        const QFont regular = WithSize(option.font, 9, false);
        painter->setFont(regular);
        const int ascent = QFontMetrics(regular).ascent();
        // Baselines sit 2 and 22 pixels below the cell top, so both lines fit the panel's 40-pixel
        // rows.
        painter->drawText(cell.left() + kLabelIndent, cell.top() + 2 + ascent,
                          ToUi(model->FieldValue(row, "sor").AsString()));
        const QFont bold = WithSize(option.font, 9, true);
        painter->setFont(bold);
        painter->drawText(cell.left() + kStatusIndent, cell.top() + 22 + QFontMetrics(bold).ascent(),
                          ToUi(model->FieldValue(row, "statusz_nev").AsString()));
    } else {
        // An amount too wide for the column at 18 points is drawn smaller:
        // cut off at the left it would read as a different number.
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect room = cell.adjusted(2, 0, -2, 0);
        int points = 18;
        QFont font = WithSize(option.font, points, false);
        // Drops one point at a time until the text fits the cell less 2 pixels on each side,
        // stopping at 6 points even if it still overflows.
        while (points > 6 && QFontMetrics(font).horizontalAdvance(text) > room.width())
            font = WithSize(option.font, --points, false);
        painter->setFont(font);
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        painter->drawText(room, static_cast<int>(alignment | Qt::AlignVCenter), text);
    }
    painter->restore();
}
