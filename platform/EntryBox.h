#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

// A plain one-line text box that tells when it receives the focus.
class EntryBox final : public QLineEdit {
  public:
    explicit EntryBox(QWidget* parent) : QLineEdit(parent) {}
    void OnFocus(std::function<void()> handler) { focusHandler_ = std::move(handler); }

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    std::function<void()> focusHandler_;
};

}  // namespace platform
