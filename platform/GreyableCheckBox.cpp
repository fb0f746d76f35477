/*
 * Maps Qt's check states to the values 0, 1 and 2 and paints the box without any label. Clicks and
 * assignments from code both end in SetValue, so one signal reports either to the change handlers.
 */
#include "GreyableCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace platform {

GreyableCheckBox::GreyableCheckBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

int GreyableCheckBox::GetValue() const {
    switch (checkState()) {
        case Qt::Checked:
            return Checked;
        case Qt::PartiallyChecked:
            return Greyed;
        default:
            return Unchecked;
    }
}

// Any value other than 1 or 2 unchecks the box.
void GreyableCheckBox::SetValue(int value) {
    setCheckState(value == Checked  ? Qt::Checked
                  : value == Greyed ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}

// Each call adds a connection, so an earlier handler stays and runs too.
void GreyableCheckBox::OnChange(std::function<void()> handler) {
    // stateChanged comes only with a real change, synchronously from
    // setCheckState: the nesting the handlers rely on.
    connect(this, &QCheckBox::stateChanged, this, [handler = std::move(handler)] { handler(); });
}

// Replaces Qt's three-state cycle, which would let a click reach greyed: here 0 gives 1, 1 gives 0
// and 2 gives 1.
void GreyableCheckBox::nextCheckState() { SetValue(GetValue() == Checked ? Unchecked : Checked); }

bool GreyableCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void GreyableCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The largest square that fits, at the left and centred vertically: a widget 13 wide and 21
    // high gets side 13 and top 4.
    const int side = std::min(width(), height());
    option.rect = QRect(0, (height() - side) / 2, side, side);
    if (checkState() == Qt::PartiallyChecked) {
        // Greyed: a grey check mark on a grey box.
        option.state = (option.state & ~QStyle::State_NoChange) | QStyle::State_On;
        option.palette.setColor(QPalette::Base, option.palette.color(QPalette::Button));
        option.palette.setColor(QPalette::Text, option.palette.color(QPalette::Dark));
        option.palette.setColor(QPalette::WindowText, option.palette.color(QPalette::Dark));
    }
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = option.rect.adjusted(-1, -1, 1, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace platform
