#pragma once
// Paints the totals grid: each row filled with its status colour; the sor
// column shows the row's label in 9-point type with the status name in bold
// below it, the ossz column the amount in 18-point type (smaller when the
// amount would not fit the column otherwise).
#include <QStyledItemDelegate>

class TotalsCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TotalsCellDelegate(QObject* parent = nullptr);

    // Width the sor column needs for a row's label and status name, drawn
    // as paint draws them in a grid whose font is base.
    static int LabelWidth(const QFont& base, const QString& label, const QString& statusName);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
