/*
 * Keeps window geometry in the configuration file, in a section named after the window's object
 * name. Dialogs store only Left and Top, which are applied unchecked. List windows also store
 * Width and Height, and on loading the stored bounds are clamped to the primary screen's work
 * area. Saving a position ignores a std::exception, while saving full bounds lets it reach the
 * caller.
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

}  // namespace

QRect WorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the area is an empty rectangle, so the right and bottom limits
    // passed to ClampFormBounds are both 0.
    return screen ? screen->availableGeometry() : QRect();
}

void LoadFormPosition(QWidget* window) {
    const std::string section = SectionOf(window);
    window->move(IniReadInteger(section, "Left", 10), IniReadInteger(section, "Top", 10));
}

void SaveFormPosition(QWidget* window) {
    const std::string section = SectionOf(window);
    try {
        IniWriteInteger(section, "Left", window->x());
        IniWriteInteger(section, "Top", window->y());
    } catch (const std::exception&) {
    }
}

void LoadFormBounds(QWidget* window) {
    const std::string section = SectionOf(window);
    FormBounds bounds;
    bounds.Left = IniReadInteger(section, "Left", 10);
    bounds.Top = IniReadInteger(section, "Top", 10);
    bounds.Width = IniReadInteger(section, "Width", window->width());
    bounds.Height = IniReadInteger(section, "Height", window->height());
    const QRect area = WorkArea();
    // Passes the work area's right and bottom edges. Example: x 0 and width 1920 give a right
    // limit of 1920.
    bounds = ClampFormBounds(bounds, area.x() + area.width(), area.y() + area.height());
    window->move(bounds.Left, bounds.Top);
    window->resize(bounds.Width, bounds.Height);
}

void SaveFormBounds(QWidget* window) {
    const std::string section = SectionOf(window);
    IniWriteInteger(section, "Left", window->x());
    IniWriteInteger(section, "Top", window->y());
    IniWriteInteger(section, "Width", window->width());
    IniWriteInteger(section, "Height", window->height());
}
