/*
 * A frameless splash window that paints a picture drawn once by SplashPicture. The constructor
 * cuts the window's shape out of that picture with a colour mask. Start centres the window on the
 * work area and starts the fade timer after kWaitMs. Each fadeStep lowers alpha_ by kStep and
 * applies the new opacity until alpha_ reaches kCloseAt; the window then closes and, through
 * WA_DeleteOnClose, deletes itself.
 */
#include "Tfrm_Logo.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "FormPosition.h"

namespace {

// The colour that stays transparent around the picture.
const QColor kTransparentColor(0x80, 0x80, 0x80);

QPixmap SplashPicture() {
    QPixmap pixmap(512, 512);
    // Everything still in this colour after painting becomes the masked-out part of the window.
    pixmap.fill(kTransparentColor);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A round seal: a dark blue disc with a light ring and the program's name.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x3A, 0x68));
    p.drawEllipse(QRectF(16, 16, 480, 480));
    p.setPen(QPen(QColor(0xFF, 0xDA, 0xB5), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(46, 46, 420, 420));
    // A stylised invoice page.
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x68), 4));
    p.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(196, 110);
    page.lineTo(296, 110);
    page.lineTo(326, 140);
    page.lineTo(326, 260);
    page.lineTo(196, 260);
    page.closeSubpath();
    p.drawPath(page);
    p.setPen(QPen(QColor(0x3A, 0x6E, 0xC8), 6, Qt::SolidLine, Qt::RoundCap));
    // Draws four text lines, at y 160, 185, 210 and 235.
    for (int y = 160; y <= 235; y += 25) p.drawLine(216, y, 306, y);
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"), 40, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(16, 280, 480, 70), Qt::AlignCenter, QStringLiteral("Velmora.Sz"));
    QFont subtitle(QStringLiteral("Arial"), 22);
    p.setFont(subtitle);
    p.setPen(QColor(0xFF, 0xDA, 0xB5));
    p.drawText(QRectF(16, 345, 480, 50), Qt::AlignCenter, QStringLiteral("Számla iktatás"));
    p.end();
    return pixmap;
}

}  // namespace

Tfrm_Logo::Tfrm_Logo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      picture_(SplashPicture()) {
    setObjectName(QStringLiteral("frm_Logo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(512, 512);
    // MaskInColor hides exactly the pixels of kTransparentColor, so the round seal becomes the
    // window's shape.
    setMask(picture_.createMaskFromColor(kTransparentColor, Qt::MaskInColor));
    timer_ = new QTimer(this);
    timer_->setInterval(kStepMs);
    connect(timer_, &QTimer::timeout, this, &Tfrm_Logo::fadeStep);
}

void Tfrm_Logo::Start() {
    const QRect area = WorkArea();
    move(area.center() - rect().center());
    setWindowOpacity(1.0);
    show();
    // The timer is the context object, so the delayed start is dropped if the window is gone
    // first.
    QTimer::singleShot(kWaitMs, timer_, qOverload<>(&QTimer::start));
}

void Tfrm_Logo::fadeStep() {
    alpha_ -= kStep;
    // Starting from 255 in steps of 10, the 22nd step sets an opacity of 35/255 and the 23rd
    // reaches 25 and closes, about 23 x 21 ms after the wait.
    if (alpha_ <= kCloseAt) {
        timer_->stop();
        close();
        return;
    }
    setWindowOpacity(alpha_ / 255.0);
}

void Tfrm_Logo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}
