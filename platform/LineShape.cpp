#include "LineShape.h"

#include <QPainter>

namespace platform {

LineShape::LineShape(QWidget* parent, QPoint from, QPoint to)
    : QWidget(parent), from_(from), to_(to) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel of margin so that the pen's end points are not clipped.
    setGeometry(QRect(from, to).normalized().adjusted(-1, -1, 1, 1));
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(from_ - pos(), to_ - pos());
}

}  // namespace platform
