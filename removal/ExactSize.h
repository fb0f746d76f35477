#pragma once

#include <cstddef>
#include <string>

namespace removal {

// Texts this long or longer are moved rather than copied, so that one as long
// as the file is never held three times; shorter ones, as the usual blocks
// are, are copied, and their buffers serve again for the next one.
inline constexpr std::size_t LongText = std::size_t{1} << 20;

// Frees the text's buffer: assigning an empty string would keep it.
inline void GiveBack(std::string& text) { std::string().swap(text); }

// Puts a built text in place of what into held, at its exact size or nearly.
// A long one is moved, what into held given back first, and copied only when
// its buffer grew by doubling well past it.
inline void StoreAtExactSize(std::string& into, std::string& text) {
    if (text.size() < LongText) {
        into = std::string(text);
        return;
    }
    GiveBack(into);
    into.swap(text);
    if (into.capacity() - into.size() > into.size() / 8) into.shrink_to_fit();
}

}  // namespace removal
