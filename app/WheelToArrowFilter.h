#pragma once
// Installed on the application: every mouse-wheel turn becomes one Up (wheel
// away from the user) or Down (towards the user, or no vertical turn) arrow
// key press on the widget with the keyboard focus, so one notch moves a grid
// cursor exactly one row, whatever the platform's scroll settings.
#include <QObject>

class WheelToArrowFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
