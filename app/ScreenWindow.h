#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

// What the three screens have in common as windows: a fixed client area, a
// caption, a background picture drawn at its own size from the top left,
// the program's icon, the standard font, an optional default button, and
// the window's close command taken as the screen's Exit.
class ScreenWindow : public QWidget {
  public:
    ScreenWindow(const char* name, const char* caption, QSize clientArea,
                 const QString& backgroundPicture);

    // Enter presses this button, unless another command button has the
    // focus (which Enter then presses instead). It keeps its default look
    // wherever the focus is.
    void SetDefaultButton(QPushButton* button);

    // Runs, as a handler, when the user closes the window.
    void OnClose(std::function<void()> exitHandler);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPixmap background_;
    QPushButton* defaultButton_ = nullptr;
    std::function<void()> exitHandler_;
};
