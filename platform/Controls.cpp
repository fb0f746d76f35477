#include "Controls.h"

#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <algorithm>

namespace platform {

namespace {

// Returns the control in its own type, so a builder can go on to set what only that type has.
template <class Control>
Control* Place(Control* control, const char* name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// Tab stops at the selected option button of a group only; the arrow keys
// move inside the group.
template <class Button>
Button* TabToSelectedOnly(Button* button) {
    // A new button is unchecked and has sent no toggled signal yet, so the unselected policy is
    // set by hand.
    button->setFocusPolicy(Qt::ClickFocus);
    // Passing the button as context ends the connection with it, so the captured pointer is not
    // used afterwards.
    QObject::connect(button, &QAbstractButton::toggled, button, [button](bool selected) {
        button->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return button;
}

// The platform's option buttons put their text closer to the round box than
// Qt's styles do; the layouts are measured for that.
class OptionButtonStyle final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Qt sets a framed label's text in by half an 'x' from each edge its alignment
// names, the top too, which puts the descenders of a label one line tall on
// its bottom border. This one keeps the indent at the left and centres the
// capitals and digits, what these labels mostly show, as far as the
// descenders still keep a pixel off the bottom border.
class BorderedLabel final : public QLabel {
  public:
    explicit BorderedLabel(QWidget* parent) : QLabel(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QFontMetrics metrics = fontMetrics();
        const QRect inside = contentsRect();
        const int centred = inside.top() + (inside.height() + metrics.capHeight() + 1) / 2;
        const int baseline = std::min(centred, inside.bottom() - metrics.descent());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(QPoint(inside.left() + metrics.horizontalAdvance(u'x') / 2, baseline),
                         text());
    }
};

}  // namespace

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& place, const QString& text,
                 const QFont& font) {
    auto* label = Place(new QLabel(text, parent), name, place);
    // QLabel's default would guess the format and could render text with tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    return label;
}

QLabel* AddBorderedLabel(QWidget* parent, const char* name, const QRect& place, const QFont& font) {
    auto* label = Place(new BorderedLabel(parent), name, place);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QPushButton* AddCommandButton(QWidget* parent, const char* name, const QRect& place,
                              const QString& text, const QFont& font) {
    auto* button = Place(new QPushButton(text, parent), name, place);
    button->setFont(font);
    button->setAutoDefault(true);
    return button;
}

EntryBox* AddEntryBox(QWidget* parent, const char* name, const QRect& place, const QFont& font) {
    auto* box = Place(new EntryBox(parent), name, place);
    box->setFont(font);
    return box;
}

QRadioButton* AddOptionButton(QWidget* parent, const char* name, const QRect& place,
                              const QString& text) {
    // setStyle does not take ownership, so one static instance outlives each call and is shared by
    // the buttons.
    static OptionButtonStyle style;
    auto* button = Place(new QRadioButton(text, parent), name, place);
    button->setStyle(&style);
    return TabToSelectedOnly(button);
}

QPushButton* AddGraphicalOptionButton(QWidget* parent, const char* name, const QRect& place) {
    auto* button = Place(new QPushButton(parent), name, place);
    button->setCheckable(true);
    // Unlike radio buttons, push buttons are not exclusive by default; this groups them with their
    // siblings under the same parent.
    button->setAutoExclusive(true);
    // Inside a QDialog a push button is otherwise auto-default, and Enter would press it.
    button->setAutoDefault(false);
    QPalette grey = button->palette();
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    grey.setColor(QPalette::ButtonText, QColor(192, 192, 192));
    button->setPalette(grey);
    return TabToSelectedOnly(button);
}

QWidget* AddFrame(QWidget* parent, const char* name, const QRect& place) {
    // Being a separate parent is what sets its option buttons apart from other groups.
    return Place(new QWidget(parent), name, place);
}

GreyableCheckBox* AddCheckBox(QWidget* parent, const char* name, const QRect& place) {
    return Place(new GreyableCheckBox(parent), name, place);
}

}  // namespace platform
