#include "common/folder_picker.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace quorvel {
namespace {

// A cancelled choice gives nothing, so the editor keeps the folder it had and the next
// Generate writes where the last one did, not into some fallback folder.
TEST(PickOutputFolder, GivesTheChosenFolderUnchangedAndNothingWhenCancelled) {
    testing::ScriptedFolderPicker picker;
    picker.answers = {u"/media/card/", std::nullopt, u""};
    EXPECT_EQ(PickOutputFolder(picker, u"/home/me"), u"/media/card/");
    EXPECT_EQ(PickOutputFolder(picker, u"/media/card/"), std::nullopt);
    EXPECT_EQ(PickOutputFolder(picker, u"/media/card/"), std::nullopt);  // no folder is no choice
    EXPECT_EQ(picker.calls, 3);
}

}  // namespace
}  // namespace quorvel
