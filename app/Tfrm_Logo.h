#pragma once
// The splash picture shown over the main window when it first appears: a
// borderless, always-on-top 512 x 512 window centred on the desktop, which
// waits a second and then fades out and frees itself. It never blocks: the
// main window is usable at once.
#include <QWidget>

class QTimer;

class Tfrm_Logo : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Logo(QWidget* parent = nullptr);

    // Shows the picture and starts the wait; the window deletes itself when
    // the fade ends.
    void Start();
    int Alpha() const { return alpha_; }

    static constexpr int kWaitMs = 1000;
    static constexpr int kStepMs = 21;
    static constexpr int kStep = 10;
    static constexpr int kCloseAt = 33;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeStep();

    QPixmap picture_;
    QTimer* timer_ = nullptr;
    int alpha_ = 255;
};
