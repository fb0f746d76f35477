#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "removal/NewPercentage.h"

namespace removal {

// One percentage scanner's pass over one block. The block reads as the new
// percentages leave it, exactly as if each were written in place, while
// every scan stays linear in the block's length:
// - digits that take the place of as many characters are written where they
//   stand; after an edit of another length, the text before its line start
//   is final and goes back into the block (emptied once copied into work,
//   so that the pass holds the block twice at most), and the text from there
//   on stays in one piece in work, each edit moving only the line's first
//   fields over the replaced field, never the rest;
// - the first CR and the first '%' at or after a position are searched for
//   once and reused for every position before them, and the commas ahead
//   are kept in order with their numbers;
// - an airport walk takes up, for its own run of fields six commas apart,
//   where an earlier walk of the same run stopped, so that no field is
//   tested twice.
// Positions are those of the block as it stands. Line starts and search
// starts never lie before the line start edited last (a pass that edited
// nothing may start over); a walk whose comma steps start again at the
// block's first character reads the block joined. Finish completes the
// block: a throw before it can leave the block cut short, for the run to
// give up with the rest.
class PercentPass {
  public:
    // Reused from pass to pass; one pass at a time edits.
    struct Buffers {
        std::string work;
    };
    PercentPass(std::string& block, std::string_view region, Buffers& buffers);

    std::size_t Size() const { return DoneSize() + text_.size() - start_; }

    // The first occurrence of the key at or after from, or NotFound.
    std::size_t FindKey(std::string_view key, std::size_t from) const;

    // The airport-field walk from the line start in Complete scope. A line
    // whose line end is the last position of the block is walked only when
    // walkToBlockEnd tells so.
    bool Matches(std::size_t lineStart, bool walkToBlockEnd);

    // ReplacePercentField's rule, in the block as it stands.
    bool ReplacePercentField(std::size_t lineStart, NewPercentage& percentage);

    // Stores the edited block, at its exact size.
    void Finish();
    bool Edited() const { return edited_; }

  private:
    struct Comma {
        std::size_t at;
        long long number;
    };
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

    // The final text before the part still in one piece: the block holds it
    // once its text is in work.
    std::size_t DoneSize() const { return copied_ ? block_.size() : 0; }
    std::size_t InText(std::size_t position) const { return position - DoneSize() + start_; }
    bool NthComma(std::size_t from, std::size_t n, Comma& found);
    void SkipTo(std::size_t to);
    std::size_t FindCr(std::size_t from);
    std::size_t FindPercent(std::size_t from);
    bool RunMatches(const Comma& first, std::size_t lineEnd);
    bool StepsSix(std::size_t& at) const;
    void Write(std::size_t lineStart, std::size_t afterSecondComma, std::size_t percentSign,
               const std::string& digits);
    void ForgetBefore(std::size_t at);
    void ForgetAll();

    std::string& block_;
    std::string_view region_;
    Buffers& buffers_;
    bool edited_ = false;
    bool copied_ = false;  // the edits are made in buffers_.work
    std::string joined_;
    bool joinedCurrent_ = false;
    std::string_view text_;  // the block, then work: the block as it stands from start_ on
    std::size_t start_ = 0;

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

    // The first byte at or after from is at, for every position from `from`
    // through at; NotFound for none.
    struct Found {
        std::size_t from = std::string::npos;
        std::size_t at = std::string::npos;
    };
    std::size_t FindCached(Found& cache, char byte, std::size_t from);
    Found cr_;
    Found percent_;
    FieldRun runs_[6];
};

}  // namespace removal
