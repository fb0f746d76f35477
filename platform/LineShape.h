#pragma once

#include <QPoint>
#include <QWidget>

namespace platform {

// A thin straight line between two points of its parent, drawn over what
// lies beneath it; it takes no clicks. Shown and hidden like any widget.
class LineShape final : public QWidget {
  public:
    LineShape(QWidget* parent, QPoint from, QPoint to);

    QPoint From() const { return from_; }
    QPoint To() const { return to_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_;
    QPoint to_;
};

}  // namespace platform
