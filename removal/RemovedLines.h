#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace removal {

// The removed lines of a run in order of removal, kept as the pieces they
// were cut in, each at its exact size: the save writes the pieces one after
// the other, so the text is never joined, nor grown by doubling, in memory.
class RemovedLines {
  public:
    void Append(std::string piece);

    std::span<const std::string> Pieces() const { return pieces_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string Joined() const;

    friend bool operator==(const RemovedLines& lines, std::string_view text);

  private:
    std::vector<std::string> pieces_;
    std::size_t size_ = 0;
};

}  // namespace removal
