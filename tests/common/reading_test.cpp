/*
 * Checks that a Reading built from a value tests true and gives no reason, while one built from a
 * ReadFailure tests false and hands back its reason and detail.
 */
#include "common/reading.hpp"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Reading, HoldsTheValueOrTheReasonWithItsDetail) {
    const Reading<int> read = 7;
    // Ends the test before *read when there is no value.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, 7);
    EXPECT_EQ(read.reason(), ReadReason::None);
    EXPECT_TRUE(read.detail().where.empty());

    const Reading<int> refused = ReadFailure{ReadReason::NoLineEnd, {"record 3", "0D 20", "0D 0A"}};
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.has_value());
    EXPECT_EQ(refused.reason(), ReadReason::NoLineEnd);
    EXPECT_EQ(refused.detail().where, "record 3");
    EXPECT_EQ(refused.detail().found, "0D 20");
    EXPECT_EQ(refused.detail().expected, "0D 0A");
}

}  // namespace
}  // namespace quorvel
