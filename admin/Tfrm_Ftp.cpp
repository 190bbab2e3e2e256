/*
 * The small progress window for one FTP transfer: the constructor builds a fixed 320×44 tool
 * window holding one bar set to 0..100, Open centres, shows and paints it, ShowProgress rescales
 * the bar to each report, and ResetProgress returns it to 0. Repainting goes through processEvents
 * with user input excluded, so the window keeps painting while the transfer holds the thread, yet
 * clicks and keys are not handled meanwhile. Repaints between reports are limited to one per 50
 * ms.
 */
#include "Tfrm_Ftp.h"

#include <QApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

// How often a running transfer lets the window repaint.
constexpr qint64 RepaintIntervalMs = 50;

void LetWindowRepaint() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

Tfrm_Ftp::Tfrm_Ftp(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frm_Ftp"));
    setWindowTitle(QStringLiteral("FTP kommunikáció"));
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(bar_);
    setFixedSize(320, 44);
}

void Tfrm_Ftp::Open() {
    if (const QScreen* desktop = QApplication::primaryScreen())
        move(desktop->availableGeometry().center() - rect().center());
    show();
    LetWindowRepaint();
    // Starting the timer here makes the first report after Open wait out the interval unless it is
    // the last one.
    sinceRepaint_.start();
}

void Tfrm_Ftp::ShowProgress(std::uint64_t done, std::uint64_t total) {
    int shift = 0;
    while ((total >> shift) > static_cast<std::uint64_t>(INT_MAX)) ++shift;
    const int maximum = static_cast<int>(total >> shift);
    const int position = static_cast<int>(std::min(done, total) >> shift);
    // The range is set only when the scaled total changes, not on every report.
    if (bar_->maximum() != maximum) bar_->setRange(0, maximum);
    bar_->setValue(position);
    // The last report is always shown; the ones between at a calm pace.
    if (done >= total || !sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= RepaintIntervalMs) {
        LetWindowRepaint();
        sinceRepaint_.start();
    }
}

void Tfrm_Ftp::ResetProgress() { bar_->setValue(0); }
