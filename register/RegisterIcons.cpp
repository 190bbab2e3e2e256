/*
 * Draws the register's 16 x 16 pictures with QPainter on transparent pixmaps instead of loading
 * them. The incoming and outgoing icons share one tray-and-arrow helper that takes a colour and a
 * direction. The all-directions icon reuses those two colours. YearTab picks a band colour from
 * the tab index and draws one leaf, or two stacked leaves for the last index (kYearTabIconCount -
 * 1).
 */
#include "RegisterIcons.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "RegisterLayout.h"

namespace {

// Every icon starts from this transparent canvas, so only the painted shapes show.
QPixmap Blank() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A tray at the bottom and an arrow above it, pointing down (into the tray)
// or up (out of it).
QPixmap TrayArrow(const QColor& color, bool intoTray) {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRoundedRect(QRectF(1.5, 10.5, 13, 4), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPolygonF arrow;
    // Both arrows use the same seven-point outline, mirrored vertically. Into the tray, the shaft
    // runs from y 1 to 5 and the tip sits at y 10, touching the tray's top. Out of the tray, the
    // shaft runs from y 10 to 6 and the tip sits at y 1.
    if (intoTray)
        arrow << QPointF(6, 1) << QPointF(10, 1) << QPointF(10, 5) << QPointF(13, 5) << QPointF(8, 10) << QPointF(3, 5)
              << QPointF(6, 5);
    else
        arrow << QPointF(6, 10) << QPointF(10, 10) << QPointF(10, 6) << QPointF(13, 6) << QPointF(8, 1) << QPointF(3, 6)
              << QPointF(6, 6);
    p.drawPolygon(arrow);
    return pixmap;
}

}  // namespace

namespace RegisterIcons {

QPixmap Incoming() { return TrayArrow(QColor(0x1E, 0x8C, 0x3A), true); }

QPixmap Outgoing() { return TrayArrow(QColor(0x1F, 0x5F, 0xC8), false); }

// Two opposed triangles, one in the upper half pointing left and one in the lower half pointing
// right, in the colours of Incoming and Outgoing.
QPixmap AllDirections() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x8C, 0x3A));
    p.drawPolygon(QPolygonF() << QPointF(1, 6) << QPointF(7, 1) << QPointF(7, 11));
    p.setBrush(QColor(0x1F, 0x5F, 0xC8));
    p.drawPolygon(QPolygonF() << QPointF(15, 10) << QPointF(9, 5) << QPointF(9, 15));
    return pixmap;
}

QPixmap Warning() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x00), 1));
    p.setBrush(QColor(0xFF, 0xC8, 0x1E));
    p.drawPolygon(QPolygonF() << QPointF(8, 1) << QPointF(15, 14.5) << QPointF(1, 14.5));
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(8, 5.5), QPointF(8, 10));
    p.drawPoint(QPointF(8, 12.5));
    return pixmap;
}

QIcon YearTab(int index) {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int last = kYearTabIconCount - 1;
    // The newest year is red, older years fade from blue to grey, and
    // "Összes" is a stack of leaves.
    QColor band = index == 0 ? QColor(0xD0, 0x30, 0x30) : QColor::fromHsv(215, std::max(30, 200 - index * 7), 200);
    if (index == last) band = QColor(0x70, 0x70, 0x70);
    const auto leaf = [&](const QRectF& sheet) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(Qt::white);
        p.drawRect(sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRect(QRectF(sheet.left() + 0.5, sheet.top() + 0.5, sheet.width() - 1, 3));
    };
    // Only the last index, the all-years tab, gets two overlapping leaves; every other index gets
    // a single larger leaf.
    if (index == last) {
        leaf(QRectF(4.5, 1.5, 10, 10));
        leaf(QRectF(1.5, 4.5, 10, 10));
    } else {
        leaf(QRectF(2.5, 3.5, 11, 11));
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        // Two rows of three grey dots are drawn on the single leaf, below its coloured band.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) p.drawPoint(QPointF(5 + col * 3, 9.5 + row * 2.5));
    }
    return QIcon(pixmap);
}

}  // namespace RegisterIcons
