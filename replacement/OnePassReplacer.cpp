/*
 * Rewrites the keys of several aircraft in a block with one scan from left to right. Applies first
 * decides from the keys and the region whether this is allowed. Pass then goes from '#' to '#',
 * asks AircraftAt which old key stands there, tests the line for region and scope, and builds the
 * new text from unchanged stretches and new keys. A pass leaves the object unchanged, so one
 * replacer serves block after block.
 */
#include "OnePassReplacer.h"

#include <algorithm>
#include <cstring>

#include "LineScan.h"
#include "LineWalks.h"

namespace replacement {

namespace {

using flightplans::BeginsWithFoldingCase;
using flightplans::FoldCase;

// Where the keys' '#' stands.
constexpr std::size_t Hash = 2;

bool IsAircraftKey(std::string_view key) {
    if (key.size() < 4 || FoldCase(key[0]) != 'A' || FoldCase(key[1]) != 'C' || key[Hash] != '#') {
        return false;
    }
    // The search starts after the leading A. "AC#30," passes, while "AC#3A," fails on its second A
    // and "AC#3,0," on its early comma.
    const std::string_view rest = key.substr(1);
    return rest.find_first_of("Aa\r") == std::string_view::npos && key.find(',') == key.size() - 1;
}

}  // namespace

bool OnePassReplacer::Applies(const std::vector<std::string>& oldKeys,
                              const std::vector<std::string>& newKeys, std::string_view region) {
    if (oldKeys.size() != newKeys.size()) return false;
    if (!region.empty() && FoldCase(region[0]) == 'A') return false;
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        if (!IsAircraftKey(oldKeys[i]) || !IsAircraftKey(newKeys[i])) return false;
        // Only later aircraft matter, since earlier passes would already be over. With 30 to 31
        // and then 31 to 45, the second pass would find the "AC#31," just written, so this is
        // refused; the reverse order is accepted.
        for (std::size_t later = i + 1; later < oldKeys.size(); ++later) {
            if (BeginsWithFoldingCase(newKeys[i], oldKeys[later])) return false;
        }
    }
    return true;
}

OnePassReplacer::OnePassReplacer(std::vector<std::string> oldKeys, std::vector<std::string> newKeys,
                                 std::string region, bool completeScope)
    : oldKeys_(std::move(oldKeys)),
      newKeys_(std::move(newKeys)),
      region_(std::move(region)),
      completeScope_(completeScope) {
    // The 1 for an empty list avoids reading a missing first key and keeps the division in Pass
    // from dividing by zero.
    shortestOldKey_ = oldKeys_.empty() ? 1 : oldKeys_.front().size();
    for (std::size_t i = 0; i < oldKeys_.size(); ++i) {
        shortestOldKey_ = std::min(shortestOldKey_, oldKeys_[i].size());
        if (newKeys_[i].size() > oldKeys_[i].size()) {
            growthPerEdit_ = std::max(growthPerEdit_, newKeys_[i].size() - oldKeys_[i].size());
        }
    }
}

std::size_t OnePassReplacer::AircraftAt(std::string_view block, std::size_t p) const {
    const std::string_view text = block.substr(p);
    // The lowest index wins, so when an old key is listed twice the first aircraft gets the match,
    // as it would with separate passes.
    for (std::size_t i = 0; i < oldKeys_.size(); ++i) {
        const std::string& key = oldKeys_[i];
        // Aircraft numbers differ most in their last digits: those are
        // compared first.
        const std::size_t last = key.size() - 2;  // before the comma
        if (text.size() < key.size() || FoldCase(text[last]) != FoldCase(key[last])) continue;
        if (BeginsWithFoldingCase(text, key)) return i;
    }
    return oldKeys_.size();
}

bool OnePassReplacer::Pass(std::string_view block, std::string& edited,
                           const std::function<void(std::size_t)>& replaced) const {
    // The block must not be a view into edited, which is emptied here while the block is still to
    // be read.
    edited.clear();
    // Each edit takes a whole old key from the block.
    const std::size_t room = block.size() + block.size() / shortestOldKey_ * growthPerEdit_;
    // A buffer that is too small is freed before the larger one is taken, so the two never exist
    // together.
    if (edited.capacity() < room) std::string().swap(edited);
    edited.reserve(room);
    // An edit changes nothing that a walk reads: every walk reads the block
    // as given.
    flightplans::LineWalks walks(region_);
    walks.SetText(block);
    std::size_t copiedTo = 0;  // the block before it is in edited
    // Starting at index 2 guarantees two characters before each '#' found, so p cannot drop below
    // zero.
    std::size_t from = Hash;   // where the next '#' is looked for
    while (from < block.size()) {
        const void* hash = std::memchr(block.data() + from, '#', block.size() - from);
        if (hash == nullptr) break;
        const std::size_t p =
            static_cast<std::size_t>(static_cast<const char*>(hash) - block.data()) - Hash;
        from = p + Hash + 1;
        const std::size_t aircraft = AircraftAt(block, p);
        if (aircraft == oldKeys_.size()) continue;
        // Keys cannot overlap, so the search may go on after this one.
        from = p + oldKeys_[aircraft].size() + Hash;
        using Walk = flightplans::LineWalks::Walk;
        const Walk walk = walks.From(p, completeScope_, true);
        if (walk == Walk::Fails) continue;
        // A walk that wraps gives no answer by itself; LineMatches then decides on the whole
        // block.
        if (walk == Walk::Wraps && !flightplans::LineMatches(block, p, region_, completeScope_)) {
            continue;
        }
        // The untouched text since the last edit goes in first, then the new key; copiedTo moves
        // past the old key, which is thereby dropped.
        edited.append(block.substr(copiedTo, p - copiedTo)).append(newKeys_[aircraft]);
        copiedTo = p + oldKeys_[aircraft].size();
        replaced(aircraft);
    }
    // An edit leaves copiedTo at the end of a key, beyond 0, so 0 means that nothing was replaced
    // and edited is still empty.
    if (copiedTo == 0) return false;
    edited.append(block.substr(copiedTo));
    return true;
}

}  // namespace replacement
