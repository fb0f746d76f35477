/*
 * Runs an optional handler once QLineEdit has handled the focus event.
 */
#include "EntryBox.h"

namespace platform {

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focusHandler_) focusHandler_();
}

}  // namespace platform
