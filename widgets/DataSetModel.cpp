/*
 * Presents a TmySQLDataSet as a flat, read-only Qt table whose columns come from a GridColumn list
 * rather than from the dataset's fields. Attach chains the model into the dataset's after-open,
 * close, refresh, post, delete and scroll events, keeping the handlers already there and calling
 * them first; Detach puts those handlers back. Field indexes are looked up again on each reset,
 * and the row count is cached in rowCount_ between resets, so views learn of dataset changes only
 * through these events. Cell text comes from formats_, and backgrounds come from per-column
 * colours and an optional row rule.
 */
#include "DataSetModel.h"

#include <algorithm>
#include <cctype>

#include "AppColors.h"
#include "UiText.h"

namespace {

std::string LowerAscii(std::string text) {
    // The cast to unsigned char keeps bytes above 127, such as accented Windows-1250 letters, in
    // the range std::tolower accepts.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Qt::Alignment QtAlignment(ColumnAlignment alignment) {
    switch (alignment) {
        case ColumnAlignment::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case ColumnAlignment::Center:
            return Qt::AlignCenter;
        case ColumnAlignment::Left:
            break;
    }
    // Left, and any value outside the three cases, is left-aligned and vertically centred.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() { Detach(); }

void DataSetModel::SetDataSet(TmySQLDataSet* dataSet) {
    // Setting the same dataset again does nothing, so its handlers are never chained twice.
    if (dataSet == dataSet_) return;
    beginResetModel();
    // The old dataset gets its own handlers back before the new one is hooked.
    Detach();
    dataSet_ = dataSet;
    Attach();
    BindColumns();
    // A null or closed dataset shows no rows.
    rowCount_ = dataSet_ && dataSet_->Active() ? dataSet_->RowCount() : 0;
    endResetModel();
}

void DataSetModel::Attach() {
    if (!dataSet_) return;
    TmySQLDataSet& ds = *dataSet_;
    // The existing handlers are copied aside; Detach restores exactly these.
    saved_ = {ds.AfterOpen, ds.AfterClose, ds.AfterRefresh, ds.AfterPost, ds.AfterDelete, ds.AfterScroll};
    // Each event calls the handler that was there before, then lets the model
    // follow.
    auto chain = [this](TmySQLDataSet::TDataSetNotifyEvent previous, void (DataSetModel::*follow)()) {
        return [this, previous = std::move(previous), follow](TmySQLDataSet& sender) {
            // The model follows only after the earlier handler has run, whatever that handler
            // changed.
            if (previous) previous(sender);
            (this->*follow)();
        };
    };
    ds.AfterOpen = chain(saved_.afterOpen, &DataSetModel::OnChanged);
    ds.AfterClose = chain(saved_.afterClose, &DataSetModel::OnChanged);
    ds.AfterRefresh = chain(saved_.afterRefresh, &DataSetModel::OnChanged);
    ds.AfterPost = chain(saved_.afterPost, &DataSetModel::OnChanged);
    ds.AfterDelete = chain(saved_.afterDelete, &DataSetModel::OnChanged);
    ds.AfterScroll = chain(saved_.afterScroll, &DataSetModel::OnScrolled);
}

void DataSetModel::Detach() {
    if (!dataSet_) return;
    TmySQLDataSet& ds = *dataSet_;
    // Puts back the handlers saved by Attach, replacing whatever the events hold at this point,
    // and forgets the dataset. The destructor calls this so the dataset keeps no handler into a
    // destroyed model.
    ds.AfterOpen = std::move(saved_.afterOpen);
    ds.AfterClose = std::move(saved_.afterClose);
    ds.AfterRefresh = std::move(saved_.afterRefresh);
    ds.AfterPost = std::move(saved_.afterPost);
    ds.AfterDelete = std::move(saved_.afterDelete);
    ds.AfterScroll = std::move(saved_.afterScroll);
    saved_ = {};
    dataSet_ = nullptr;
}

void DataSetModel::SetColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    // Every column starts with no colour of its own.
    columnColors_.assign(columns_.size(), QColor());
    BindColumns();
    endResetModel();
}

void DataSetModel::BindColumns() {
    columnFields_.clear();
    // One entry per column, holding -1 where the field is missing or the dataset is not open; such
    // a column shows empty text.
    for (const GridColumn& c : columns_) columnFields_.push_back(FieldIndex(c.FieldName));
}

int DataSetModel::FieldIndex(const std::string& fieldName) const {
    if (!dataSet_ || !dataSet_->Active()) return -1;
    // Field names are matched without regard to letter case.
    return dataSet_->Fields().IndexOfCaseInsensitive(fieldName);
}

int DataSetModel::ColumnOfField(const std::string& fieldName) const {
    const std::string wanted = LowerAscii(fieldName);
    for (size_t i = 0; i < columns_.size(); ++i)
        if (LowerAscii(columns_[i].FieldName) == wanted) return static_cast<int>(i);
    return -1;
}

void DataSetModel::FormatsChanged() {
    // Only the displayed text is refreshed, for all cells; colours are not asked for again.
    if (rowCount_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount_ - 1, columnCount() - 1), {Qt::DisplayRole});
}

void DataSetModel::SetColumnColor(int column, const QColor& color) {
    // Out-of-range columns are ignored; only that column's cells are repainted.
    if (column < 0 || column >= columnCount()) return;
    columnColors_[static_cast<size_t>(column)] = color;
    if (rowCount_ > 0) emit dataChanged(index(0, column), index(rowCount_ - 1, column), {Qt::BackgroundRole});
}

QColor DataSetModel::ColumnColor(int column) const {
    if (column < 0 || column >= columnCount()) return {};
    return columnColors_[static_cast<size_t>(column)];
}

void DataSetModel::ClearColumnColors() {
    columnColors_.assign(columns_.size(), QColor());
    if (rowCount_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount_ - 1, columnCount() - 1), {Qt::BackgroundRole});
}

// A column counts as sorted only by its colour, so MarkSortColumn's colour is the mark.
bool DataSetModel::IsSortColumn(int column) const { return ColumnColor(column) == SortColumnColor; }

void DataSetModel::SetRowColorRule(RowColorRule rule) {
    rowColorRule_ = std::move(rule);
    if (rowCount_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount_ - 1, columnCount() - 1), {Qt::BackgroundRole});
}

Variant DataSetModel::FieldValue(int row, const std::string& fieldName) const {
    const int field = FieldIndex(fieldName);
    if (field < 0) return {};
    return FieldValue(row, static_cast<size_t>(field));
}

Variant DataSetModel::FieldValue(int row, size_t fieldIndex) const {
    // Rows past the cached count give an empty Variant, even if the dataset has grown since the
    // last reset.
    if (!dataSet_ || row >= rowCount_) return {};
    return dataSet_->ValueAt(row, fieldIndex);
}

std::string DataSetModel::DisplayText(int row, int column) const {
    if (column < 0 || column >= columnCount()) return {};
    // columnFields_ has one entry per column, filled by BindColumns.
    const int field = columnFields_[static_cast<size_t>(column)];
    if (field < 0) return {};
    return formats_.DisplayText(columns_[static_cast<size_t>(column)].FieldName,
                                FieldValue(row, static_cast<size_t>(field)));
}

int DataSetModel::CurrentRow() const {
    if (!dataSet_ || !dataSet_->Active()) return -1;
    // The dataset numbers rows from 1 and the model from 0: RowNumber 1 is row 0. A closed dataset
    // gives -1.
    return dataSet_->RowNumber() - 1;
}

void DataSetModel::SetCurrentRow(int row) {
    if (!dataSet_ || !dataSet_->Active() || row < 0 || row >= dataSet_->RowCount()) return;
    // Moving to the row already current is skipped, so SetRowNumber is not called.
    if (row == CurrentRow()) return;
    // Converts back to the dataset's 1-based numbering: row 4 becomes 5.
    dataSet_->SetRowNumber(row + 1);
}

void DataSetModel::Reset() {
    beginResetModel();
    // Fields are bound again because a reopened dataset may have other field positions.
    BindColumns();
    rowCount_ = dataSet_ && dataSet_->Active() ? dataSet_->RowCount() : 0;
    endResetModel();
}

void DataSetModel::OnChanged() {
    // Rows are reset before the signals, so a listener reading the row count or the current row
    // sees the new state.
    Reset();
    emit dataSetChanged();
    emit currentRowChanged(CurrentRow());
}

void DataSetModel::OnScrolled() {
    // Opening scrolls to the first row before AfterOpen; a sort or filter
    // change scrolls without any other event. Either way the rows may differ.
    if (!dataSet_ || !dataSet_->Active() || dataSet_->RowCount() != rowCount_ ||
        columnFields_.size() != columns_.size())
        Reset();
    else if (rowCount_ > 0 && !columns_.empty())
        // Same number of rows, perhaps in another order: the view repaints
        // what it shows, nothing more.
        emit dataChanged(index(0, 0), index(rowCount_ - 1, columnCount() - 1));
    // Sent on every scroll, so a grid can follow a move made elsewhere.
    emit currentRowChanged(CurrentRow());
}

// Flat table: only the root has rows and columns.
int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects an index from another model or outside the current rows and columns.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return ToUi(DisplayText(row, column));
        case Qt::TextAlignmentRole:
            return static_cast<int>(QtAlignment(columns_[static_cast<size_t>(column)].Alignment));
        case Qt::BackgroundRole: {
            const QColor columnColor = ColumnColor(column);
            // The row rule is skipped for the sort column, so that column keeps its sort colour.
            // Elsewhere a valid row colour wins over the column colour; when the rule returns an
            // invalid colour, the column colour shows, and with neither the view uses its default.
            if (columnColor != SortColumnColor && rowColorRule_) {
                const QColor rowColor = rowColorRule_(*this, row);
                if (rowColor.isValid()) return rowColor;
            }
            if (columnColor.isValid()) return columnColor;
            return {};
        }
        default:
            return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal titles are given; the vertical header gets none.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return ToUi(columns_[static_cast<size_t>(section)].Title);
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // ItemIsEditable is absent, so no editor can open on a cell.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
