#pragma once
// The totals panel (Panel5) at the right of the register: a bold header
// "Összegzés" with a small close button, and the totals grid DBGrid2 over
// QryOssz (vw_ossz): no titles, read-only whole rows, two large columns. The
// grid never keeps the focus: it hands it back to the register grid.
#include <QWidget>

class DataSetModel;
class QTableView;
class TmySQLQuery;

class TotalsPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 278;

    TotalsPanel(TmySQLQuery& qryOssz, QWidget* parent = nullptr);

    QTableView* DBGrid2() const { return grid_; }
    DataSetModel* Model() const { return model_; }

signals:
    // The close button was pressed.
    void closeRequested();
    // The totals grid received the focus.
    void focusReceived();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataSetModel* model_;
    QTableView* grid_;
};
