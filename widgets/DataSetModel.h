#pragma once
// The one adapter from a dataset to a grid: a read-only table model over the
// visible rows (sorted, filtered) of a TmySQLDataSet. Columns are declared by
// the window (GridColumn); a cell's text is its field's display text, with
// the field's display format for floating-point values. Cells read the held
// rows by row number, so painting never moves the dataset's cursor and only
// the rows on screen cost anything.
//
// While attached the model owns the dataset's AfterOpen, AfterClose,
// AfterRefresh, AfterPost, AfterDelete and AfterScroll events (the handlers
// found there when attaching are still called first and are put back on
// detaching); windows connect to the model's signals instead. The model
// resets itself on those events. A change of SortFieldNames or Filter may
// give no event (an empty result does not scroll): call Reset() after it.
//
// Models never show dialogs.
#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GridColumn.h"
#include "TFieldFormats.h"
#include "TmySQLDataSet.h"
#include "Variant.h"

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The background a row's cell should have, decided from the row's values
    // (for example the entry status colours); an invalid colour keeps the
    // column's colour. Called only for cells outside the sort column.
    using RowColorRule = std::function<QColor(const DataSetModel& model, int row)>;

    explicit DataSetModel(QObject* parent = nullptr);
    ~DataSetModel() override;

    // nullptr detaches. The dataset must outlive the attachment.
    void SetDataSet(TmySQLDataSet* dataSet);
    TmySQLDataSet* DataSet() const { return dataSet_; }

    void SetColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& Columns() const { return columns_; }
    const GridColumn& Column(int column) const { return columns_.at(static_cast<size_t>(column)); }
    // Position of the column showing fieldName (ASCII case ignored); -1 none.
    int ColumnOfField(const std::string& fieldName) const;

    // Display formats (FormatFloat) of the floating-point fields, filled by
    // ApplyNumberFormats or by hand; FormatsChanged repaints after a change.
    TFieldFormats& Formats() { return formats_; }
    const TFieldFormats& Formats() const { return formats_; }
    void FormatsChanged();

    // Column colours: every column starts with no colour of its own (the
    // grid's normal base); MarkSortColumn gives one the sort colour.
    void SetColumnColor(int column, const QColor& color);
    QColor ColumnColor(int column) const;
    // Every column back to the normal colour.
    void ClearColumnColors();
    // True when the column wears SortColumnColor.
    bool IsSortColumn(int column) const;

    void SetRowColorRule(RowColorRule rule);

    // Value of any field of the dataset (shown or not) in a visible row;
    // NULL for a row or field that does not exist.
    Variant FieldValue(int row, const std::string& fieldName) const;
    Variant FieldValue(int row, size_t fieldIndex) const;
    // The text a cell shows (Windows-1250).
    std::string DisplayText(int row, int column) const;

    // The dataset's current row as a model row (RecNo - 1); -1 without one.
    int CurrentRow() const;
    // Moves the dataset to the row (its AfterScroll runs) unless it is there.
    void SetCurrentRow(int row);

    // Re-reads the row count and repaints everything.
    void Reset();

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The dataset's current row changed (its AfterScroll); -1 for none.
    void currentRowChanged(int row);
    // The dataset was opened, re-read, closed or written to; the model has
    // been reset already.
    void dataSetChanged();

private:
    struct SavedEvents {
        TmySQLDataSet::TDataSetNotifyEvent afterOpen, afterClose, afterRefresh, afterPost, afterDelete, afterScroll;
    };
    void Attach();
    void Detach();
    void OnChanged();
    void OnScrolled();
    int FieldIndex(const std::string& fieldName) const;
    void BindColumns();

    TmySQLDataSet* dataSet_ = nullptr;
    SavedEvents saved_;
    std::vector<GridColumn> columns_;
    std::vector<int> columnFields_;  // dataset field index of each column, -1 none
    std::vector<QColor> columnColors_;
    TFieldFormats formats_;
    RowColorRule rowColorRule_;
    int rowCount_ = 0;
};
