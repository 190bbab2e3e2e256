/*
 * Builds the totals panel: a header with a title and a close button, over a two-column grid bound
 * through a DataSetModel to QryOssz. Whenever the model signals dataSetChanged, FitLabels widens
 * the label column and the panel to fit the longest label. The grid's focus-in and the close
 * button's click are passed on as signals for the owner to act on.
 */
#include "TotalsPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "DataSetModel.h"
#include "TmySQLQuery.h"
#include "TotalsCellDelegate.h"
#include "UiText.h"

namespace {

// Cell text height 27 pixels plus the two lines of the label column.
constexpr int kRowHeight = 40;

}  // namespace

TotalsPanel::TotalsPanel(TmySQLQuery& qryOssz, QWidget* parent)
    : QWidget(parent), model_(new DataSetModel(this)), grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("Panel5"));
    // This is the width for the usual column widths; FitLabels may widen it once rows arrive.
    setFixedWidth(kWidth);

    auto* title = new QLabel(U("Összegzés"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("TotalsClose"));
    close->setAutoRaise(true);
    close->setText(QStringLiteral("×"));
    close->setToolTip(U("Bezár"));
    // NoFocus keeps a click on the close button from taking the focus from the grid.
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QToolButton::clicked, this, &TotalsPanel::closeRequested);

    model_->SetColumns({
        {"sor", "", 0, kLabelColumnWidth, ColumnAlignment::Left},
        {"ossz", "", 0, kAmountColumnWidth, ColumnAlignment::Right},
    });
    model_->SetDataSet(&qryOssz);
    // The labels and status names change with QryOssz's rows, so the label column is refitted on
    // every dataset change.
    connect(model_, &DataSetModel::dataSetChanged, this, &TotalsPanel::FitLabels);

    grid_->setObjectName(QStringLiteral("DBGrid2"));
    grid_->setModel(model_);
    grid_->setItemDelegate(new TotalsCellDelegate(grid_));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Fixed 40-pixel rows leave room for the label and the status name that the delegate draws
    // below it.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->setColumnWidth(0, kLabelColumnWidth);
    grid_->setColumnWidth(1, kAmountColumnWidth);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setShowGrid(false);
    grid_->installEventFilter(this);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 2, 2, 2);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(grid_, 1);
}

void TotalsPanel::FitLabels() {
    // The column is never narrower than 100 pixels. A widest label needing 130 gives a 130-pixel
    // column and a panel of 278 + 30 = 308.
    int labelWidth = kLabelColumnWidth;
    for (int row = 0; row < model_->rowCount(); ++row)
        labelWidth = std::max(
            labelWidth, TotalsCellDelegate::LabelWidth(grid_->font(), ToUi(model_->FieldValue(row, "sor").AsString()),
                                                       ToUi(model_->FieldValue(row, "statusz_nev").AsString())));
    grid_->setColumnWidth(0, labelWidth);
    setFixedWidth(kWidth + labelWidth - kLabelColumnWidth);
}

bool TotalsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the grid's focus-in is reported; the base filter's result is returned, so the event
    // still reaches the grid.
    if (watched == grid_ && event->type() == QEvent::FocusIn) emit focusReceived();
    return QWidget::eventFilter(watched, event);
}
