#include "LineWalks.h"

#include <algorithm>

namespace flightplans {

// A remembered answer [from_, at_] also answers a position before from_ when
// no byte stands between the two, so that only the text in between is read.
std::size_t NextByte::Find(std::string_view text, std::size_t from) {
    if (from_ != NotFound && from <= from_) {
        const std::size_t before = FindByteBetween(text, byte_, from, from_);
        if (before == NotFound) {
            from_ = from;
            return at_;
        }
        from_ = from;
        at_ = before;
        return before;
    }
    if (from_ != NotFound && (at_ == NotFound || from <= at_)) return at_;
    from_ = from;
    at_ = FindByteBetween(text, byte_, from, text.size());
    return at_;
}

void NextByte::ForgetBefore(std::size_t at) {
    if (from_ == NotFound || from_ >= at) return;
    if (at_ == NotFound || at_ >= at) {
        from_ = at;
    } else {
        ForgetAll();
    }
}

// Passes over the commas before `to`, none of them known. Only the runs of
// fields reaching past them need the numbers to count on.
void LineWalks::SkipTo(std::size_t to) {
    if (commaScanned_ >= to) return;
    bool reachPast = false;
    for (FieldRun& run : runs_) {
        if (run.known && run.at < to) run.known = false;
        reachPast = reachPast || run.known;
    }
    if (reachPast) {
        frontNumber_ += std::count(text_.begin() + static_cast<long>(commaScanned_),
                                   text_.begin() + static_cast<long>(to), ',');
    }
    commaScanned_ = to;
}

bool LineWalks::NthComma(std::size_t from, std::size_t n, Comma& found) {
    if (from < commaLow_) {
        // Counted back from the known ones, found again from there.
        frontNumber_ -= std::count(text_.begin() + static_cast<long>(from),
                                   text_.begin() + static_cast<long>(commaLow_), ',');
        commas_.Clear();
        commaLow_ = commaScanned_ = from;
    }
    while (!commas_.Empty() && commas_.Front() < from) {
        commas_.PopFront();
        ++frontNumber_;
    }
    SkipTo(from);
    commaLow_ = from;
    while (commas_.Size() < n) {
        const std::size_t comma = FindByteBetween(text_, ',', commaScanned_, text_.size());
        if (comma == NotFound) {
            commaScanned_ = text_.size();
            return false;
        }
        commas_.PushBack(comma);
        commaScanned_ = comma + 1;
    }
    found = {commas_[n - 1], frontNumber_ + static_cast<long long>(n) - 1};
    return true;
}

LineWalks::Walk LineWalks::From(std::size_t lineStart, bool completeScope, bool walkToBlockEnd) {
    // A walk that begins past the line end of the walk before reads no field
    // that an earlier walk read: taken the plain way, it costs no more than
    // the memo, which it needs not keep up.
    if (lineStart >= walkedTo_) return PlainFrom(lineStart, completeScope, walkToBlockEnd);
    Comma tenth{};
    if (!NthComma(lineStart, 10, tenth)) return Walk::Wraps;
    const std::size_t cr = FindCr(tenth.at + 1);
    if (cr == NotFound && !walkToBlockEnd) return Walk::Fails;
    const std::size_t lineEnd = cr == NotFound ? text_.size() - 1 : cr + 1;
    walkedTo_ = lineEnd;
    const bool matches = completeScope
                             ? RunMatches(tenth, lineEnd)
                             : tenth.at + 1 < lineEnd && RegionPasses(text_, tenth.at + 1, region_);
    return matches ? Walk::Matches : Walk::Fails;
}

LineWalks::Walk LineWalks::PlainFrom(std::size_t lineStart, bool completeScope,
                                     bool walkToBlockEnd) {
    LineExtent line;
    const std::size_t tenth = NthByteFrom(text_, ',', lineStart, 10);
    if (tenth == NotFound) return Walk::Wraps;
    line.firstField = tenth + 1;
    const std::size_t cr = FindCr(line.firstField);
    if (cr == NotFound && !walkToBlockEnd) return Walk::Fails;
    line.lineEnd = cr == NotFound ? text_.size() - 1 : cr + 1;
    walkedTo_ = line.lineEnd;
    return WalkAirportFields(text_, line, region_, completeScope) ? Walk::Matches : Walk::Fails;
}

// With ten commas ahead of the line start, a step that runs out of commas
// comes back before the field it started from and ends the walk.
bool LineWalks::StepsSix(std::size_t& at) const {
    const std::size_t sixth = NthByteFrom(text_, ',', at, 6);
    if (sixth == NotFound) return false;
    at = sixth + 1;
    return true;
}

bool LineWalks::RunMatches(const Comma& first, std::size_t lineEnd) {
    using State = FieldRun::State;
    FieldRun& run = runs_[((first.number % 6) + 6) % 6];
    if (!run.known || first.number > run.number) {
        run = {true, first.number, first.number, first.at + 1, State::Untested};
    } else if (first.number < run.first) {
        // The fields before the run's first are tested up to it, and the
        // run then takes up from there.
        long long number = first.number;
        std::size_t at = first.at + 1;
        for (; number < run.first; number += 6) {
            if (at >= lineEnd) return false;
            if (RegionPasses(text_, at, region_)) {
                run = {true, first.number, number, at, State::Passes};
                return true;
            }
            if (!StepsSix(at)) return false;
        }
        run.first = first.number;
    }
    for (;;) {
        if (run.state == State::Passes) return run.at < lineEnd;
        if (run.state == State::Ends || run.at >= lineEnd) return false;
        if (RegionPasses(text_, run.at, region_)) {
            run.state = State::Passes;
            return true;
        }
        std::size_t next = run.at;
        if (!StepsSix(next)) {
            run.state = State::Ends;
            return false;
        }
        run.number += 6;
        run.at = next;
    }
}

// The commas up to `at` are counted as they stood, so that the numbers of
// those after it stay.
void LineWalks::ForgetBefore(std::size_t at) {
    while (!commas_.Empty() && commas_.Front() < at) {
        commas_.PopFront();
        ++frontNumber_;
    }
    SkipTo(at);
    commaLow_ = std::max(commaLow_, at);
    cr_.ForgetBefore(at);
    for (FieldRun& run : runs_) {
        if (run.at < at) run.known = false;
    }
}

void LineWalks::ForgetAll(std::size_t start) {
    walkedTo_ = start;
    commas_.Clear();
    frontNumber_ = 0;
    commaLow_ = commaScanned_ = start;
    cr_.ForgetAll();
    for (FieldRun& run : runs_) run.known = false;
}

}  // namespace flightplans
