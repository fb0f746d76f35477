/*
 * Maps zeroed anonymous memory straight from the kernel, beginning on a 2 MiB boundary. Because of
 * that alignment, Release can hand back whole huge pages from the middle while the address range
 * stays mapped until the destructor. A null data_ means that nothing is owned.
 */
#include "TextBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <utility>

namespace flightplans {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

std::uintptr_t HugePagesFrom(const char* at) {
    return (reinterpret_cast<std::uintptr_t>(at) + HugePage - 1) / HugePage * HugePage;
}

std::uintptr_t HugePagesUpTo(const char* at) {
    return reinterpret_cast<std::uintptr_t>(at) / HugePage * HugePage;
}

}  // namespace

TextBuffer::TextBuffer(std::size_t size) : size_(size) {
    if (size == 0) return;
    // Mapped a huge page longer than asked, then trimmed so that the text
    // begins on a huge page boundary.
    const std::size_t mapped = size + HugePage;
    void* room =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) throw std::bad_alloc();
    char* const start = static_cast<char*>(room);
    data_ = reinterpret_cast<char*>(HugePagesFrom(start));
    const std::size_t pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // munmap needs a page-aligned start, so the tail is cut at the next page end: with 4096-byte
    // pages, 5000 bytes keep 8192.
    const std::size_t kept = (size + pageSize - 1) / pageSize * pageSize;
    if (data_ > start) ::munmap(start, static_cast<std::size_t>(data_ - start));
    if (data_ + kept < start + mapped) {
        ::munmap(data_ + kept, static_cast<std::size_t>(start + mapped - (data_ + kept)));
    }
    // Only a hint: without huge pages the text simply takes small ones.
    ::madvise(data_, size, MADV_HUGEPAGE);
}

TextBuffer::TextBuffer(TextBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
    // The old mapping passes to other and lives until other is destroyed.
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
}

TextBuffer::~TextBuffer() {
    // munmap drops every page the range touches, so the unrounded size suffices.
    if (data_ != nullptr) ::munmap(data_, size_);
}

std::size_t TextBuffer::Release(std::size_t begin, std::size_t end) {
    const std::uintptr_t first = HugePagesFrom(data_ + begin);
    const std::uintptr_t last = HugePagesUpTo(data_ + end);
    // Offsets 1 MiB to 5 MiB release 2 to 4 and return 4 MiB; 1 to 3 holds no whole huge page.
    if (first >= last) return begin;
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    return static_cast<std::size_t>(reinterpret_cast<char*>(last) - data_);
}

}  // namespace flightplans
