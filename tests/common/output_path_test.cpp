#include "common/output_path.hpp"

#include <gtest/gtest.h>

#include "common/folder_picker.hpp"
#include "common/messages.hpp"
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

TEST(TypedFolderRefusal, OnlyAFullPathIsTaken) {
    EXPECT_EQ(TypedFolderRefusal(u"", false),
              u"No output folder is given. Please choose a folder "
              u"or type its full path.");
    EXPECT_EQ(TypedFolderRefusal(u"", true), u"未指定输出文件夹。请选择文件夹或输入其完整路径。");
    for (const std::u16string_view relative : {u"card", u"./card", u"../card", u" ", u"C:"}) {
        EXPECT_EQ(TypedFolderRefusal(relative, false), RelativeFolderMessage(relative, false));
    }
#if defined(_WIN32)
    for (const std::u16string_view full : {u"C:\\", u"E:\\camera", u"\\\\server\\card"}) {
#else
    for (const std::u16string_view full : {u"/", u"/media/card", u"/media/card/"}) {
#endif
        EXPECT_EQ(TypedFolderRefusal(full, false), std::nullopt);
    }
    EXPECT_EQ(TypedFolderRefusal(DefaultOutputFolder(), false), std::nullopt);
}

}  // namespace
}  // namespace quorvel
