/*
 * Checks that releasing a byte range of a text buffer drops just the whole 2 MiB pages inside it,
 * returns where the remaining text starts and leaves the bytes on both sides intact.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TextBuffer.h"

namespace testing_support {
namespace {

using flightplans::TextBuffer;

TEST(TextBufferTest, ReleaseGivesBackOnlyWholeHugePagesAndKeepsTheRest) {
    const std::size_t hugePage = std::size_t{2} << 20;
    const std::size_t size = 5 * hugePage + 123;
    TextBuffer buffer(size);
    std::string pattern(size, '\0');
    // A period of 26 does not divide the page size, so text shifted by a page would show.
    for (std::size_t i = 0; i < size; ++i) pattern[i] = static_cast<char>('a' + i % 26);
    std::memcpy(buffer.Data(), pattern.data(), size);

    // Less than a whole page: nothing goes.
    EXPECT_EQ(buffer.Release(100, hugePage + 100), 100u);
    // From inside the first page to inside the fourth: pages 2 and 3 go.
    const std::size_t releasedTo = buffer.Release(hugePage - 1, 3 * hugePage + 5);
    // The start rounds up to 2 MiB and the end down to 6 MiB.
    EXPECT_EQ(releasedTo, 3 * hugePage);
    const std::string_view text = buffer.Text();
    EXPECT_EQ(text.substr(0, hugePage), std::string_view(pattern).substr(0, hugePage));
    EXPECT_EQ(text.substr(releasedTo), std::string_view(pattern).substr(releasedTo));
}

TEST(TextBufferTest, EmptyBufferHoldsNothing) {
    TextBuffer buffer(0);
    EXPECT_EQ(buffer.Text(), "");
    EXPECT_EQ(buffer.Release(0, 0), 0u);
}

}  // namespace
}  // namespace testing_support
