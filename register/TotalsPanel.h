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
    // The panel's width with label and amount columns of their usual 100
    // and 150 pixels; a longer label widens the label column and the panel.
    static constexpr int kWidth = 278;
    static constexpr int kLabelColumnWidth = 100;
    static constexpr int kAmountColumnWidth = 150;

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
    // The label column as wide as its widest label ("Bejövő 2026 HUF" with
    // the status name below it), the panel widened by as much.
    void FitLabels();

    DataSetModel* model_;
    QTableView* grid_;
};
