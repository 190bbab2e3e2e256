/*
 * Wraps QTableView as the read-only list grid and keeps it in step with a DataSetModel in both
 * directions. The model's currentRowChanged signal and its resets move the selection through
 * FollowDataSet. A row change made in the grid goes back to the model through currentChanged and
 * SetCurrentRow. following_ stops each direction from echoing into the other. Key and double-click
 * handling turn Enter, search characters and row double clicks into signals for the owning window.
 */
#include "DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "AppColors.h"
#include "DataSetModel.h"

DataGrid::DataGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("DBGrid1"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height: the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    // Icon columns are narrower than the style's minimum for a titled column.
    horizontalHeader()->setMinimumSectionSize(4);
    // The selected row stays visible when the grid loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::titleClicked);
}

void DataGrid::SetDataSetModel(DataSetModel* model) {
    // Drops every connection from the previous model to this grid before the new one is attached.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    setModel(model);
    if (!model_) return;
    connect(model_, &DataSetModel::currentRowChanged, this, &DataGrid::FollowDataSet);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { FollowDataSet(model_->CurrentRow()); });
    FollowDataSet(model_->CurrentRow());
}

void DataGrid::FollowDataSet(int row) {
    if (!model_ || following_) return;
    // setCurrentIndex below calls currentChanged, which would otherwise send the row straight back
    // to the dataset.
    following_ = true;
    // A row of -1 (no current row) or one past the end clears the selection.
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clear();
    } else {
        // The column under the cursor is kept and clamped to the model: column 5 on a 3-column
        // model becomes 2. With no columns the index is invalid and nothing is selected.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex target = model_->index(row, qBound(0, column, qMax(0, model_->columnCount() - 1)));
        if (target.isValid()) {
            selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(target);
        }
    }
    following_ = false;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Moves within a row, and moves that FollowDataSet makes, do not scroll the dataset.
    if (!model_ || following_ || !current.isValid() || current.row() == previous.row()) return;
    following_ = true;
    model_->SetCurrentRow(current.row());
    following_ = false;
}

bool DataGrid::IsSearchChar(const QString& text) {
    if (text.size() != 1) return false;
    const QChar c = text.at(0).toLower();
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
        return true;
    return QStringLiteral("áéíóöőúüű").contains(c);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored, so keypad Enter and keypad digits act like their main keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        emit rowActivated();
        event->accept();
        return;
    }
    // Shift is allowed, so a capital letter also starts a search and is sent lower-cased; Ctrl or
    // Alt combinations go to the table view.
    if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && IsSearchChar(event->text())) {
        emit searchCharTyped(event->text().toLower());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on empty space below the rows is passed on to the table view.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit rowDoubleClicked();
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void MarkSortColumn(QTableView* grid, int column) {
    // Nothing happens for a null grid or a model that is not a DataSetModel; a column out of range
    // leaves every column normal.
    auto* model = grid ? qobject_cast<DataSetModel*>(grid->model()) : nullptr;
    if (!model) return;
    model->ClearColumnColors();
    model->SetColumnColor(column, SortColumnColor);
}
