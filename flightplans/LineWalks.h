#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "LineScan.h"

// The airport-field walks of many lines of one block, each giving what
// LocateLine and WalkAirportFields give, while all of them together read the
// block about once:
// - the first CR at or after a position is searched for once and reused for
//   every position before it, and the commas ahead are kept in order with
//   their numbers;
// - a walk takes up, for its own run of fields six commas apart, where an
//   earlier walk of the same run stopped, so that no field is tested twice.
// Line starts come in increasing order, or the walks start over from an
// earlier one at the cost of counting the commas back. A pass that edits the
// text tells which part of it changes.
namespace flightplans {

// The first occurrence of a byte at or after a position, remembered.
class NextByte {
  public:
    explicit NextByte(char byte) : byte_(byte) {}
    std::size_t Find(std::string_view text, std::size_t from);
    // The text before `at` is about to change.
    void ForgetBefore(std::size_t at);
    void ForgetAll() { from_ = at_ = NotFound; }

  private:
    // The byte stands at at_ and nowhere in [from_, at_); NotFound for none.
    char byte_;
    std::size_t from_ = NotFound;
    std::size_t at_ = NotFound;
};

class LineWalks {
  public:
    explicit LineWalks(std::string_view region) : region_(region) {}

    // The text the positions are read in. When it changes, the part of it
    // that moved or changed must be forgotten.
    void SetText(std::string_view text) { text_ = text; }

    struct Comma {
        std::size_t at;
        long long number;
    };
    // The n-th comma at or after from; false when there are fewer.
    bool NthComma(std::size_t from, std::size_t n, Comma& found);
    std::size_t FindCr(std::size_t from) { return cr_.Find(text_, from); }

    enum class Walk { Matches, Fails, Wraps };
    // The walk from the line start. A line whose line end is the block's last
    // character is walked only when walkToBlockEnd tells so. With fewer than
    // ten commas ahead of the line start its steps start again at the block's
    // first character, which may not read as text_ does: Wraps, and the
    // caller walks the block as it stands the plain way.
    Walk From(std::size_t lineStart, bool completeScope, bool walkToBlockEnd);

    // The text before `at` is about to change; what lies from there on stays
    // where it is.
    void ForgetBefore(std::size_t at);
    // Everything before `start` changed and the rest moved: nothing known is
    // kept, and positions before start are not asked for again.
    void ForgetAll(std::size_t start);

  private:
    // A run of fields six commas apart, from the field after comma `first`:
    // all fail up to the field after comma `number`, at `at`, which passes,
    // is untested, or had fewer than six commas after it.
    struct FieldRun {
        enum class State { Untested, Passes, Ends };
        bool known = false;
        long long first = 0;
        long long number = 0;
        std::size_t at = 0;
        State state = State::Untested;
    };

    Walk PlainFrom(std::size_t lineStart, bool completeScope, bool walkToBlockEnd);
    void SkipTo(std::size_t to);
    bool RunMatches(const Comma& first, std::size_t lineEnd);
    bool StepsSix(std::size_t& at) const;

    std::string_view region_;
    std::string_view text_;
    std::size_t walkedTo_ = 0;  // the line end of the walk before

    // The commas of text_ in [commaLow_, commaScanned_), in order; the
    // numbers count on from one to the next and only their differences
    // matter.
    // Taken from the front, added at the back.
    class Queue {
      public:
        bool Empty() const { return head_ == items_.size(); }
        std::size_t Size() const { return items_.size() - head_; }
        std::size_t Front() const { return items_[head_]; }
        std::size_t operator[](std::size_t i) const { return items_[head_ + i]; }
        void PushBack(std::size_t item) { items_.push_back(item); }
        void PopFront() {
            if (++head_ < 64 && head_ < items_.size()) return;
            items_.erase(items_.begin(), items_.begin() + static_cast<long>(head_));
            head_ = 0;
        }
        void Clear() {
            items_.clear();
            head_ = 0;
        }

      private:
        std::vector<std::size_t> items_;
        std::size_t head_ = 0;
    };
    Queue commas_;
    long long frontNumber_ = 0;
    std::size_t commaLow_ = 0;
    std::size_t commaScanned_ = 0;
    NextByte cr_{'\r'};
    FieldRun runs_[6];
};

}  // namespace flightplans
