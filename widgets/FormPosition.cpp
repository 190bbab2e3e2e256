/*
 * Stores window positions and sizes in the ini file under a section named by the window's
 * objectName, and keeps them inside a screen's work area. The load functions read Left and Top
 * (and Width and Height for bounds), defaulting to 10, 10 and the current size, and Place fits the
 * result to the screen; the save functions clamp the current outer frame in the same way before
 * writing.
 */
#include "FormPosition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "FormBounds.h"
#include "IniAccess.h"
#include "UiText.h"

namespace {

std::string SectionOf(const QWidget* window) { return FromUi(window->objectName()); }

FormBounds ToBounds(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Outer position and inner size, as move() and resize() take them; the
// frame (known once the window has been shown) counts towards the size.
QRect OuterBounds(const QWidget* window) {
    const QSize frame = window->frameGeometry().size() - window->size();
    return {window->pos(), window->size() + frame.expandedTo(QSize(0, 0))};
}

// Moves and sizes the window into the work area; the window's minimum size
// may still be larger than asked, so its position is fitted to what it got.
void Place(QWidget* window, QRect wanted) {
    const QSize frame = (window->frameGeometry().size() - window->size()).expandedTo(QSize(0, 0));
    wanted.setSize(wanted.size() + frame);
    // Example: an 800x600 window in an 816x639 frame asks for 816x639; after clamping, its inner
    // part is resized to the clamped size minus 16x39.
    const QRect fitted = BoundsOnScreen(wanted);
    window->resize(fitted.size() - frame);
    const QRect got(fitted.topLeft(), window->size() + frame);
    // If the minimum size made the window bigger than asked, this second clamp pulls it back onto
    // the screen.
    window->move(BoundsOnScreen(got).topLeft());
}

}  // namespace

QRect WorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen an empty rectangle comes back, and BoundsOnScreen then returns the bounds
    // unchanged.
    return screen ? screen->availableGeometry() : QRect();
}

QRect WorkAreaFor(const QRect& bounds) {
    const QScreen* screen = QGuiApplication::screenAt(bounds.center());
    // The screen holding the centre of the bounds decides; a centre lying off every screen falls
    // back to the primary screen.
    return screen ? screen->availableGeometry() : WorkArea();
}

QRect BoundsOnScreen(const QRect& bounds) {
    const QRect area = WorkAreaFor(bounds);
    if (area.isEmpty()) return bounds;
    const FormBounds b = ClampFormBounds(ToBounds(bounds), ToBounds(area));
    return {b.Left, b.Top, b.Width, b.Height};
}

QRect GeometryOnScreen(const QWidget* window, const QRect& geometry) {
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    // These are the margins from the inner geometry to the frame, so the outer rectangle is
    // clamped and the inner one is returned.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    return BoundsOnScreen(geometry.marginsAdded(margins)).marginsRemoved(margins);
}

void LoadFormPosition(QWidget* window) {
    const std::string section = SectionOf(window);
    Place(window,
          QRect(QPoint(IniReadInteger(section, "Left", 10), IniReadInteger(section, "Top", 10)), window->size()));
}

void SaveFormPosition(QWidget* window) {
    const std::string section = SectionOf(window);
    const QPoint position = BoundsOnScreen(OuterBounds(window)).topLeft();
    try {
        IniWriteInteger(section, "Left", position.x());
        IniWriteInteger(section, "Top", position.y());
    } catch (const std::exception&) {
    }
}

void LoadFormBounds(QWidget* window) {
    const std::string section = SectionOf(window);
    Place(window, QRect(IniReadInteger(section, "Left", 10), IniReadInteger(section, "Top", 10),
                        IniReadInteger(section, "Width", window->width()),
                        IniReadInteger(section, "Height", window->height())));
}

void SaveFormBounds(QWidget* window) {
    const std::string section = SectionOf(window);
    const QSize frame = (window->frameGeometry().size() - window->size()).expandedTo(QSize(0, 0));
    const QRect bounds = BoundsOnScreen(OuterBounds(window));
    IniWriteInteger(section, "Left", bounds.x());
    IniWriteInteger(section, "Top", bounds.y());
    // Width and Height are stored without the frame, matching what resize() takes on the next
    // load.
    IniWriteInteger(section, "Width", bounds.width() - frame.width());
    IniWriteInteger(section, "Height", bounds.height() - frame.height());
}
