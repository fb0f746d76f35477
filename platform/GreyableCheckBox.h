#pragma once

#include <QCheckBox>
#include <functional>

namespace platform {

// A check box with a third, greyed value that only code sets: 0 unchecked,
// 1 checked, 2 greyed. A user's click turns it checked when it is not, and
// unchecked when it is. The change handler runs whenever the value changes,
// also when code assigns a different one (nested in that code), and not when
// code assigns the value it already holds. Only the box is drawn, scaled to
// the widget.
class GreyableCheckBox final : public QCheckBox {
  public:
    enum Value { Unchecked = 0, Checked = 1, Greyed = 2 };

    explicit GreyableCheckBox(QWidget* parent);

    int GetValue() const;
    void SetValue(int value);
    void OnChange(std::function<void()> handler);

  protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
