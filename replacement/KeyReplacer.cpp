#include "KeyReplacer.h"

#include <algorithm>

#include "LineScan.h"

namespace replacement {

using flightplans::NotFound;

KeyReplacer::KeyReplacer(std::string oldKey, const std::vector<std::string>& newKeys,
                         std::string region, bool completeScope)
    : oldKey_(std::move(oldKey)), region_(std::move(region)), completeScope_(completeScope) {
    // After an edit the search resumes one character into the new key. When
    // no later character of a new key can begin the old key, it may as well
    // resume right after the new key.
    searchMaySkipNewKey_ = !oldKey_.empty();
    for (const auto& key : newKeys) {
        if (key.size() > oldKey_.size()) {
            growthPerEdit_ = std::max(growthPerEdit_, key.size() - oldKey_.size());
        }
        const std::string_view later = std::string_view(key).substr(key.empty() ? 0 : 1);
        if (flightplans::FindKey(later, std::string_view(oldKey_).substr(0, 1), 0) != NotFound) {
            searchMaySkipNewKey_ = false;
        }
    }
}

bool KeyReplacer::PassInPlace(std::string_view block, std::string& edited,
                              const std::function<const std::string&()>& chooseKey,
                              const std::function<void()>& replaced) {
    edited.assign(block);
    bool changed = false;
    flightplans::ScanBlock(edited, oldKey_, region_, completeScope_, [&](std::size_t lineStart) {
        edited.replace(lineStart, oldKey_.size(), chooseKey());
        changed = true;
        replaced();
    });
    return changed;
}

// The block as it stands is edited followed by rest, which begins at
// restStart of the block in hand. With ten commas ahead, the steps to the
// first airport and the search for the line end read the block in hand as
// the block as it stands; a later step that runs out of commas comes back
// before the field it started from, or ends the walk in the block in hand,
// and the walk fails either way. With fewer, the steps start again at the
// block's first character, and the walk reads the block joined.
bool KeyReplacer::Matches(flightplans::LineWalks& walks, std::string_view rest,
                          std::size_t restStart, std::size_t found, const std::string& edited) {
    using Walk = flightplans::LineWalks::Walk;
    const Walk walk = walks.From(restStart + found, completeScope_, true);
    if (walk != Walk::Wraps) return walk == Walk::Matches;
    joined_.assign(edited).append(rest);
    return flightplans::LineMatches(joined_, edited.size() + found, region_, completeScope_);
}

void KeyReplacer::Pass(std::string& block, const std::function<const std::string&()>& chooseKey,
                       const std::function<void()>& replaced) {
    flightplans::LineWalks walks(region_);
    walks.SetText(block);
    // The two buffers trade places, so that neither is made anew per pass.
    if (Pass(std::string_view(block), passed_, chooseKey, replaced, walks)) block.swap(passed_);
}

bool KeyReplacer::Pass(std::string_view whole, std::string& edited,
                       const std::function<const std::string&()>& chooseKey,
                       const std::function<void()>& replaced, flightplans::LineWalks& walks) {
    if (!searchMaySkipNewKey_) return PassInPlace(whole, edited, chooseKey, replaced);
    edited.clear();
    // Each edit takes a whole old key from the block.
    const std::size_t room = whole.size() + whole.size() / oldKey_.size() * growthPerEdit_;
    if (edited.capacity() < room) std::string().swap(edited);
    edited.reserve(room);
    std::size_t restStart = 0;  // where the part not yet scanned begins
    std::size_t from = 0;       // the search start, both in the block in hand
    for (;;) {
        const std::string_view rest = whole.substr(restStart);
        const std::size_t found = flightplans::FindKey(rest, oldKey_, from - restStart);
        if (found == NotFound) break;
        if (!Matches(walks, rest, restStart, found, edited)) {
            from = restStart + found + 1;
            continue;
        }
        const std::string& newKey = chooseKey();
        edited.append(rest.substr(0, found)).append(newKey);
        restStart += found + oldKey_.size();
        from = restStart;
        replaced();
    }
    if (restStart == 0) return false;
    edited.append(whole.substr(restStart));
    return true;
}

}  // namespace replacement
