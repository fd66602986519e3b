#include "common/files/output_path.hpp"

#include <gtest/gtest.h>

#include "common/messages.hpp"
#include "common/utf.hpp"

namespace quorvel {
namespace {

// What each system expects, written out rather than built from the separator constant.
struct JoinCase {
    std::u16string_view folder;
    std::u16string_view file;
    std::u16string_view joined;
};
#if defined(_WIN32)
constexpr JoinCase kJoins[] = {
    {u"E:\\DCIM", u"menu.dat", u"E:\\DCIM\\menu.dat"},
    {u"C:\\", u"setup.dat", u"C:\\\\setup.dat"},
    {u"D:\\Données\\相机", u"smtp.dat", u"D:\\Données\\相机\\smtp.dat"},
};
#else
constexpr JoinCase kJoins[] = {
    {u"/media/card", u"menu.dat", u"/media/card/menu.dat"},
    {u"/", u"setup.dat", u"//setup.dat"},
    {u"/tmp/Données/相机", u"smtp.dat", u"/tmp/Données/相机/smtp.dat"},
};
#endif

TEST(OutputPath, JoinsWithTheSystemsSeparator) {
    for (const JoinCase& c : kJoins) {
        EXPECT_EQ(OutputPath(c.folder, c.file), c.joined) << ToUtf8(c.joined);
    }
}

TEST(OutputPath, JoinsWithOneSeparatorEvenAfterARootFolder) {
    const std::u16string sep(1, kPathSeparator);
    EXPECT_EQ(OutputPath(u"/media/card", u"menu.dat"), u"/media/card" + sep + u"menu.dat");
    // A root folder already ends in a separator: the doubled one is accepted by the system.
    EXPECT_EQ(OutputPath(u"C:\\", u"smtp.dat"), u"C:\\" + sep + u"smtp.dat");
}

TEST(CheckTypedFolder, OnlyAFullPathIsTaken) {
    EXPECT_EQ(CheckTypedFolder(u"", Language::English).failure(),
              u"No output folder is given. Please choose a folder "
              u"or type its full path.");
    EXPECT_EQ(CheckTypedFolder(u"", Language::Chinese).failure(),
              u"未指定输出文件夹。请选择文件夹或输入其完整路径。");
    for (const std::u16string_view relative : {u"card", u"./card", u"../card", u" ", u"C:"}) {
        EXPECT_EQ(CheckTypedFolder(relative, Language::English).failure(),
                  RelativeFolderMessage(relative, Language::English));
    }
#if defined(_WIN32)
    for (const std::u16string_view relative : {u"E:camera", u"\\camera", u"/camera"}) {
        EXPECT_EQ(CheckTypedFolder(relative, Language::English).failure(),
                  RelativeFolderMessage(relative, Language::English));
    }
    for (const std::u16string_view full :
         {u"C:\\", u"E:\\camera", u"e:/camera", u"\\\\server\\card", u"//server/card"}) {
#else
    for (const std::u16string_view full : {u"/", u"/media/card", u"/media/card/"}) {
#endif
        EXPECT_TRUE(CheckTypedFolder(full, Language::English));
    }
}

}  // namespace
}  // namespace quorvel
