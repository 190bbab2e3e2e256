/*
 * Draws the client editor's decorative pictures with QPainter at run time instead of loading image
 * files. ClientPicture makes a transparent square pixmap, scales a 96 × 96 design space to the
 * requested size, paints a round backdrop in kPaper and then hands the painter to one of three
 * drawing helpers chosen by index. The helpers share only the kInk and kPaper colours, and their
 * coordinates assume the scale that ClientPicture sets, so they are only meant to be called from
 * there.
 */
#include "ClientPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk{0x3B, 0x55, 0x76};
const QColor kPaper{0xF4, 0xF7, 0xFB};

// The contact card: a rounded card, a head-and-shoulders figure on the left and three lines on the
// right, the top one thicker.
void DrawCard(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xDC, 0xE8, 0xF5));
    p.drawRoundedRect(QRectF(8, 22, 80, 54), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6E, 0x8F, 0xB8));
    p.drawEllipse(QPointF(30, 42), 8, 8);
    // The shoulders curve up from (16, 66) and back down to (44, 66); closing the path adds the
    // straight bottom edge.
    QPainterPath shoulders;
    shoulders.moveTo(16, 66);
    shoulders.cubicTo(16, 52, 44, 52, 44, 66);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 40), QPointF(78, 40));
    p.setPen(QPen(QColor(0x8A, 0xA2, 0xC0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 50), QPointF(74, 50));
    p.drawLine(QPointF(52, 58), QPointF(70, 58));
}

// The ground ellipse is drawn first so the walls cover it; the roof's base (y 46) lies below the
// wall top (y 44), so the roof hides that edge.
void DrawHouse(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xEC, 0xD9));
    p.drawEllipse(QRectF(6, 70, 84, 16));
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFA, 0xF1, 0xE1));
    p.drawRect(QRectF(24, 44, 48, 32));
    QPolygonF roof{QPointF(16, 46), QPointF(48, 18), QPointF(80, 46)};
    p.setBrush(QColor(0xC8, 0x6B, 0x55));
    p.drawPolygon(roof);
    p.setBrush(QColor(0x6E, 0x8F, 0xB8));
    p.drawRect(QRectF(32, 52, 12, 10));
    p.setBrush(QColor(0x9C, 0x72, 0x4E));
    p.drawRect(QRectF(52, 56, 11, 20));
}

// The flap is an open polyline with no brush, so the envelope body shows through; the seal dot
// comes last so it sits on top of the outline.
void DrawEnvelope(QPainter& p) {
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xF6, 0xD8));
    p.drawRoundedRect(QRectF(10, 26, 76, 50), 4, 4);
    p.setBrush(Qt::NoBrush);
    QPolygonF flap{QPointF(10, 28), QPointF(48, 56), QPointF(86, 28)};
    p.drawPolyline(flap);
    p.drawLine(QPointF(10, 74), QPointF(38, 50));
    p.drawLine(QPointF(86, 74), QPointF(58, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x6B, 0x55));
    p.drawEllipse(QPointF(74, 30), 9, 9);
}

}  // namespace

QPixmap ClientPicture(int index, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Size 48, for example, gives a factor of 0.5, so the backdrop rectangle (2, 2, 92, 92) lands
    // at (1, 1, 46, 46).
    p.scale(size / 96.0, size / 96.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(2, 2, 92, 92));
    // Index 1 is the house and 2 the envelope; 0 and any other value, negative ones included, give
    // the card.
    switch (index) {
        case 1:
            DrawHouse(p);
            break;
        case 2:
            DrawEnvelope(p);
            break;
        default:
            DrawCard(p);
            break;
    }
    return pixmap;
}
