#include "removal/PercentPass.h"

#include <algorithm>
#include <cstring>

#include "flightplans/LineScan.h"

namespace removal {

namespace {

using flightplans::NotFound;

std::size_t FindByte(std::string_view text, char byte, std::size_t from, std::size_t to) {
    // Fields are short: a plain look at the next few characters beats a call.
    const std::size_t nearEnd = std::min(to, from + 16);
    for (; from < nearEnd; ++from) {
        if (text[from] == byte) return from;
    }
    if (from >= to) return NotFound;
    const void* found = std::memchr(text.data() + from, byte, to - from);
    return found == nullptr ? NotFound : static_cast<const char*>(found) - text.data();
}

}  // namespace

PercentPass::PercentPass(std::string& block, std::string_view region, Buffers& buffers)
    : block_(block), region_(region), buffers_(buffers), text_(block) {}

std::size_t PercentPass::FindKey(std::string_view key, std::size_t from) const {
    const std::size_t done = DoneSize();
    const std::size_t found = flightplans::FindKey(text_.substr(start_), key, from - done);
    return found == NotFound ? NotFound : done + found;
}

// A cached answer [from, at] also answers a position before `from` when no
// byte stands between the two, so that only the text in between is read.
std::size_t PercentPass::FindCached(Found& cache, char byte, std::size_t from) {
    if (cache.from != NotFound && from <= cache.from) {
        const std::size_t before = FindByte(text_, byte, from, cache.from);
        if (before == NotFound) {
            cache.from = from;
            return cache.at;
        }
        cache = {from, before};
        return before;
    }
    if (cache.from != NotFound && (cache.at == NotFound || from <= cache.at)) return cache.at;
    cache = {from, FindByte(text_, byte, from, text_.size())};
    return cache.at;
}

std::size_t PercentPass::FindCr(std::size_t from) { return FindCached(cr_, '\r', from); }

std::size_t PercentPass::FindPercent(std::size_t from) { return FindCached(percent_, '%', from); }

// Passes over the commas before `to`, none of them known. Only the runs of
// fields reaching past them need the numbers to count on.
void PercentPass::SkipTo(std::size_t to) {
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

bool PercentPass::NthComma(std::size_t from, std::size_t n, Comma& found) {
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
        const std::size_t comma = FindByte(text_, ',', commaScanned_, text_.size());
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

bool PercentPass::Matches(std::size_t lineStart, bool walkToBlockEnd) {
    Comma tenth{};
    if (!NthComma(InText(lineStart), 10, tenth)) {
        // The steps start again at the block's first character.
        if (!joinedCurrent_) {
            joined_.assign(block_, 0, DoneSize()).append(text_.substr(start_));
            joinedCurrent_ = true;
        }
        const auto line = flightplans::LocateLine(joined_, lineStart);
        if (line.reachesBlockEnd && !walkToBlockEnd) return false;
        return flightplans::WalkAirportFields(joined_, line, region_, true);
    }
    const std::size_t cr = FindCr(tenth.at + 1);
    if (cr == NotFound && !walkToBlockEnd) return false;
    return RunMatches(tenth, cr == NotFound ? text_.size() - 1 : cr + 1);
}

// With ten commas ahead of the line start, a step that runs out of commas
// comes back before the field it started from and ends the walk.
bool PercentPass::StepsSix(std::size_t& at) const {
    for (int step = 0; step < 6; ++step) {
        const std::size_t comma = FindByte(text_, ',', at, text_.size());
        if (comma == NotFound) return false;
        at = comma + 1;
    }
    return true;
}

bool PercentPass::RunMatches(const Comma& first, std::size_t lineEnd) {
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
            if (flightplans::RegionPasses(text_, at, region_)) {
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
        if (flightplans::RegionPasses(text_, run.at, region_)) {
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

bool PercentPass::ReplacePercentField(std::size_t lineStart, NewPercentage& percentage) {
    const std::size_t at = InText(lineStart);
    const std::size_t cr = FindCr(at);
    const std::size_t ownEnd = cr == NotFound ? text_.size() : cr;
    Comma first{};
    if (!NthComma(at, 1, first) || first.at + 1 > ownEnd) return false;
    Comma second{};
    if (!NthComma(at, 2, second) || second.at + 1 > ownEnd) return false;
    const std::size_t percentSign = FindPercent(at);
    if (percentSign == NotFound || percentSign < second.at + 1 || percentSign >= ownEnd) {
        return false;
    }
    Write(at, second.at + 1, percentSign, percentage.Next());
    return true;
}

void PercentPass::Write(std::size_t at, std::size_t afterSecondComma, std::size_t percentSign,
                        const std::string& digits) {
    edited_ = true;
    joinedCurrent_ = false;
    const std::size_t field = percentSign - afterSecondComma;
    if (digits.size() == field && FindByte(text_, ',', afterSecondComma, percentSign) == NotFound) {
        // Digits for digits: nothing moves, in the block itself until then.
        ForgetBefore(percentSign);
        char* place = copied_ ? buffers_.work.data() : block_.data();
        std::memcpy(place + afterSecondComma, digits.data(), field);
        return;
    }
    if (!copied_) {
        buffers_.work.assign(block_);
        text_ = buffers_.work;
        copied_ = true;
        block_.clear();
    }
    std::string& work = buffers_.work;
    block_.append(work, start_, at + 1 - start_);
    const std::size_t head = afterSecondComma - (at + 1);
    if (at + 1 + field >= digits.size()) {
        const std::size_t newStart = at + 1 + field - digits.size();
        ForgetBefore(percentSign);
        std::memmove(work.data() + newStart, work.data() + at + 1, head);
        std::memcpy(work.data() + newStart + head, digits.data(), digits.size());
        start_ = newStart;
    } else {
        // Too near the front to make room there: the rest moves, this once.
        work.replace(afterSecondComma, field, digits);
        text_ = work;
        start_ = at + 1;
        ForgetAll();
    }
}

// Called before the text before `at` changes. The commas up to there are
// counted as they stood, so that the numbers of those after it stay.
void PercentPass::ForgetBefore(std::size_t at) {
    while (!commas_.Empty() && commas_.Front() < at) {
        commas_.PopFront();
        ++frontNumber_;
    }
    SkipTo(at);
    commaLow_ = std::max(commaLow_, at);
    for (Found* cache : {&cr_, &percent_}) {
        if (cache->from == NotFound || cache->from >= at) continue;
        if (cache->at == NotFound || cache->at >= at) {
            cache->from = at;
        } else {
            *cache = {};
        }
    }
    for (FieldRun& run : runs_) {
        if (run.at < at) run.known = false;
    }
}

void PercentPass::ForgetAll() {
    commas_.Clear();
    frontNumber_ = 0;
    commaLow_ = commaScanned_ = start_;
    cr_ = percent_ = {};
    for (FieldRun& run : runs_) run.known = false;
}

void PercentPass::Finish() {
    if (!copied_) return;
    block_.append(text_.substr(start_));
    // Longer lines can have made it grow by doubling.
    if (block_.capacity() - block_.size() > block_.size() / 8) block_.shrink_to_fit();
}

}  // namespace removal
