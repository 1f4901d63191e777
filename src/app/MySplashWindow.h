#pragma once

#include <QImage>
#include <QWidget>

namespace quorvel {

// Paints a picture at its own size from the top-left of its client area; a picture carrying a
// pixel ratio shows at its size in the screen's own pixels.
class MyPictureWindow : public QWidget {
    Q_OBJECT
public:
    MyPictureWindow(QWidget* parent, QImage picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

// The start-up picture: borderless, centred, above everything, holding the mouse so that
// clicks on the program go nowhere while it stands.
class MySplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit MySplashWindow(QImage picture);
    ~MySplashWindow() override;

    // Shows, centres and paints at once, then takes the mouse.
    void showNow();
    bool holdsCapture() const { return m_capture; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_capture = false;
};

} // namespace quorvel
