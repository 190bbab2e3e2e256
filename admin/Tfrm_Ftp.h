#pragma once
// The small window shown while one FTP transfer runs: a tool window on top
// of the others, centred on the desktop, holding only a progress bar. The
// transfer runs on the user-interface thread, so each progress report also
// lets the window repaint.
#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>

class QProgressBar;

class Tfrm_Ftp : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Ftp(QWidget* parent = nullptr);

    // Shows the window centred on the desktop and paints it once.
    void Open();
    // The bar's range becomes 0..total and its position done. Totals beyond
    // the bar's int range are scaled down together with the position.
    void ShowProgress(std::uint64_t done, std::uint64_t total);
    // The bar returns to 0 at the end of a transfer.
    void ResetProgress();

    QProgressBar* Bar() const { return bar_; }

private:
    QProgressBar* bar_;
    QElapsedTimer sinceRepaint_;
};
