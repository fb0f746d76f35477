/*
 * Collects removed text in pieces with a running total size, which lets Joined reserve once and a
 * comparison reject unequal lengths early.
 */
#include "RemovedLines.h"

namespace removal {

void RemovedLines::Append(std::string piece) {
    if (piece.empty()) return;
    size_ += piece.size();
    pieces_.push_back(std::move(piece));
}

std::string RemovedLines::Joined() const {
    std::string text;
    text.reserve(size_);
    for (const auto& piece : pieces_) text += piece;
    return text;
}

bool operator==(const RemovedLines& lines, std::string_view text) {
    if (lines.size_ != text.size()) return false;
    std::size_t at = 0;
    for (const auto& piece : lines.pieces_) {
        // Equal totals keep at within text; pieces of 2 and 3 bytes compare at 0 and 2.
        if (text.compare(at, piece.size(), piece) != 0) return false;
        at += piece.size();
    }
    return true;
}

}  // namespace removal
