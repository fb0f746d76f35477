#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "LineWalks.h"
#include "NewPercentage.h"

namespace removal {

// One percentage scanner's pass over one block. The block reads as the new
// percentages leave it, exactly as if each were written in place, while
// every scan stays linear in the block's length:
// - digits that take the place of as many characters are written where they
//   stand; after an edit of another length, the text before its line start
//   is final and goes back into the block (a long block's text moves into
//   work rather than being copied, so that the pass holds it twice at most),
//   and the text from there on stays in one piece in work, each edit moving
//   only the line's first fields over the replaced field, never the rest;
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
    // The final text before the part still in one piece: the block holds it
    // once its text is in work.
    std::size_t DoneSize() const { return copied_ ? block_.size() : 0; }
    std::size_t InText(std::size_t position) const { return position - DoneSize() + start_; }
    void Write(std::size_t lineStart, std::size_t afterSecondComma, std::size_t percentSign,
               const std::string& digits);
    // Called before the text before `at` changes.
    void ForgetBefore(std::size_t at);

    std::string& block_;
    std::string_view region_;
    Buffers& buffers_;
    bool edited_ = false;
    bool copied_ = false;  // the edits are made in buffers_.work
    std::string joined_;
    bool joinedCurrent_ = false;
    std::string_view text_;  // the block, then work: the block as it stands from start_ on
    std::size_t start_ = 0;

    flightplans::LineWalks walks_;
    flightplans::NextByte percent_{'%'};
};

}  // namespace removal
