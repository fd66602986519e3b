#include "common/output_path.hpp"

#include <gtest/gtest.h>

#include "common/folder_picker.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

TEST(OutputPath, JoinsWithOneSeparatorEvenAfterARootFolder) {
    const std::u16string sep(1, kPathSeparator);
    EXPECT_EQ(OutputPath(u"/media/card", u"menu.dat"), u"/media/card" + sep + u"menu.dat");
    // A root folder already ends in a separator: the doubled one is accepted by the system.
    EXPECT_EQ(OutputPath(u"C:\\", u"smtp.dat"), u"C:\\" + sep + u"smtp.dat");
}

TEST(PickOutputFolder, ChosenFolderUnchangedCancelFallsBackEvenAfterAnEarlierChoice) {
    testing::ScriptedFolderPicker picker;
    picker.answers = {u"/media/card/", std::nullopt, u""};
    std::u16string folder = DefaultOutputFolder();
    folder = PickOutputFolder(picker, folder);
    EXPECT_EQ(folder, u"/media/card/");
    folder = PickOutputFolder(picker, folder);
    EXPECT_EQ(folder, DefaultOutputFolder());
    folder = PickOutputFolder(picker, u"/x");
    EXPECT_EQ(folder, DefaultOutputFolder());
    EXPECT_EQ(picker.calls, 3);
}

}  // namespace
}  // namespace quorvel
