#include "LineCuts.h"

#include <algorithm>

#include "LineScan.h"

namespace removal {

namespace {

using flightplans::LineExtent;
using flightplans::NotFound;

// The block as it stands is kept followed by the rest of the old block.
// Line starts never lie in kept: each scan goes on at or after the last cut.
class CutPass {
  public:
    CutPass(std::string_view block, std::string& kept, std::string& removed)
        : block_(block),
          kept_(kept),
          removed_(removed),
          tenthCommaFromEnd_(flightplans::CommaFromEnd(block, 10)) {
        kept_.clear();
        removed_.clear();
    }

    std::size_t Size() const { return kept_.size() + block_.size() - restStart_; }
    std::string_view Rest() const { return block_.substr(restStart_); }
    std::size_t RestAt() const { return kept_.size(); }

    // With ten commas ahead of the line start, its steps, its line end and
    // its walk read the rest alone: a step that runs out of commas comes back
    // before the field it started from there as in the whole block. With
    // fewer, the steps start again at the block's first character, and the
    // line is read in the block joined.
    LineExtent Locate(std::size_t lineStart) {
        const std::size_t inRest = lineStart - RestAt();
        if (tenthCommaFromEnd_ != NotFound && restStart_ + inRest <= tenthCommaFromEnd_) {
            text_ = Rest();
            offset_ = RestAt();
        } else {
            joined_.assign(kept_).append(Rest());
            text_ = joined_;
            offset_ = 0;
        }
        LineExtent line = flightplans::LocateLine(text_, lineStart - offset_);
        located_ = line;
        line.firstField += offset_;
        line.lineEnd += offset_;
        return line;
    }

    // The walk of the line located last.
    bool Matches(std::string_view region) const {
        return flightplans::WalkAirportFields(text_, located_, region, true);
    }

    // The text from the line start through the line end, or the block's end.
    void Cut(std::size_t lineStart, std::size_t lineEnd) {
        const std::size_t end = std::min(lineEnd + 1, Size());
        const std::string_view rest = Rest();
        const std::size_t from = lineStart - RestAt();
        kept_.append(rest.substr(0, from));
        removed_.append(rest.substr(from, end - lineStart));
        restStart_ += from + (end - lineStart);
        ++cuts_;
    }

    std::int64_t Finish() {
        if (cuts_ != 0) kept_.append(Rest());
        return cuts_;
    }

  private:
    std::string_view block_;
    std::string& kept_;
    std::string& removed_;
    std::size_t tenthCommaFromEnd_;
    std::size_t restStart_ = 0;  // in the old block
    std::int64_t cuts_ = 0;
    std::string joined_;
    std::string_view text_;   // what the line located last was read in
    std::size_t offset_ = 0;  // where text_ begins in the block as it stands
    LineExtent located_;
};

}  // namespace

std::int64_t CutKeyLines(std::string_view block, std::string_view key, std::string_view region,
                         std::string& kept, std::string& removed) {
    CutPass pass(block, kept, removed);
    std::size_t searchStart = 0;
    for (;;) {
        const std::size_t found =
            flightplans::FindKey(pass.Rest(), key, searchStart - pass.RestAt());
        if (found == NotFound) break;
        const std::size_t lineStart = pass.RestAt() + found;
        const LineExtent line = pass.Locate(lineStart);
        if (pass.Matches(region)) {
            // What followed the cut line now begins at the line start.
            pass.Cut(lineStart, line.lineEnd);
            searchStart = lineStart;
        } else {
            searchStart = line.lineEnd + 1;
        }
    }
    return pass.Finish();
}

std::int64_t CutRegionLines(std::string_view block, std::string_view region, std::string& kept,
                            std::string& removed) {
    CutPass pass(block, kept, removed);
    // A line start on the block's last character is not walked.
    std::size_t lineStart = 0;
    while (lineStart + 1 < pass.Size()) {
        const LineExtent line = pass.Locate(lineStart);
        if (line.reachesBlockEnd) break;
        if (pass.Matches(region)) {
            pass.Cut(lineStart, line.lineEnd);
        } else {
            lineStart = line.lineEnd + 1;
        }
    }
    return pass.Finish();
}

}  // namespace removal
