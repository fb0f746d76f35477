#pragma once

#include <cstddef>
#include <string_view>

namespace flightplans {

// Room for a whole text in one allocation, on huge pages where the system
// gives them: a file read into it costs a few page faults instead of one
// per 4 KiB.
class TextBuffer {
  public:
    TextBuffer() = default;
    // Throws std::bad_alloc.
    explicit TextBuffer(std::size_t size);
    TextBuffer(TextBuffer&& other) noexcept;
    TextBuffer& operator=(TextBuffer&& other) noexcept;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer();

    char* Data() { return data_; }
    std::string_view Text() const { return {data_, size_}; }

    // Gives the whole huge pages within [begin, end) back to the system:
    // their text is never read again. The rest of the range stays. Returns
    // where the pages given back end, or begin when there were none.
    std::size_t Release(std::size_t begin, std::size_t end);

  private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace flightplans
