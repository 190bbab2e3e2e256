#pragma once
// The grid of the list windows (DBGrid1): a read-only QTableView over a
// DataSetModel with whole-row selection kept in step with the dataset's
// current row, column titles that report clicks, and the keys the list
// windows share.
#include <QString>
#include <QTableView>

class DataSetModel;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // The grid takes the model and follows its current row.
    void SetDataSetModel(DataSetModel* model);
    DataSetModel* DataModel() const { return model_; }

    // True for a character that, lower-cased, starts a search when typed on a
    // grid: a digit, a to z, or one of á é í ó ö ő ú ü ű.
    static bool IsSearchChar(const QString& text);

signals:
    // A search character was typed on the grid (already lower-cased).
    void searchCharTyped(const QString& text);
    // A title of a column was clicked.
    void titleClicked(int column);
    // Enter (Return or keypad Enter) on the grid.
    void rowActivated();
    // A double click on a row.
    void rowDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void FollowDataSet(int row);

    DataSetModel* model_ = nullptr;
    bool following_ = false;
};

// Every column of the grid gets the normal colour, then column gets the sort
// colour (SortColumnColor). The grid's model is a DataSetModel.
void MarkSortColumn(QTableView* grid, int column);
