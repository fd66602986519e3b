/*
 * Runs GenerateMenuFile against a fake environment and a real temporary folder, then reads
 * menu.dat back. The class and the requested content decide both the bytes written and the message
 * for the user. The outcome carries the result and the path, and GenerateOutcomeText turns it into
 * text. The fake environment supplies a fixed clock and can make a chosen file step fail, so both
 * success and failure are repeatable.
 */
#include "camera/menu_file.hpp"

#include <gtest/gtest.h>

#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "common/files/output_path.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using testing::FakeEditorEnvironment;
using testing::ReadBytes;
using testing::TempFolder;

// Turns a record into a vector so that it can be compared directly with the bytes read from disk.
std::vector<std::uint8_t> Bytes(const RecordBlock& record) {
    return {record.begin(), record.end()};
}

// GoogleTest builds a new fixture for each test, so the folder, the shown messages and an injected
// failure do not carry over.
class MenuFileTest : public ::testing::Test {
  protected:
    MenuFileTest() {
        // The clock is part of the encoded record, so it must be fixed before a file is generated
        // for the expected bytes to match.
        env.capturedClock = {
            .second = 30, .minute = 20, .hour = 10, .day = 7, .month = 5, .year = 2014};
        env.app.SetTvMode(0x0101);
    }
    std::u16string Path() const { return OutputPath(folder.text(), u"menu.dat"); }
    std::vector<std::uint8_t> File() const { return ReadBytes(folder.path() / "menu.dat"); }

    FakeEditorEnvironment env;
    TempFolder folder;
};

TEST_F(MenuFileTest, WritesTheRecordAndNamesTheClassMessageAndTheFile) {
    struct Case {
        C editor;
        int model;
        MenuContent content;
        bool fixedRecord;  // Default of every class but the generic one
        Message message;
    };
    const Case cases[] = {
        {C::CQuorvelCameraMenu, 1, MenuContent::Settings, false, Message::CameraMenuGenerated},
        {C::CQuorvelCameraMenu, 1, MenuContent::Factory, false,
         Message::FactoryGeneratedLeadingBlank},
        {C::CQuorvelKBMenu, 2, MenuContent::Settings, false, Message::ConfigurationGenerated},
        {C::CQuorvelKBMenu, 2, MenuContent::Factory, true, Message::FactoryGenerated},
        {C::CQuorvelKLMenu, 17, MenuContent::Factory, true, Message::FactoryGeneratedLeadingBlank},
    };
    // The cases write to one path in turn, so each also checks that an existing menu.dat is
    // replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.editor) * 10 + static_cast<int>(c.content));
        const CameraSettings settings = InitialSettings(c.model, u"1234");
        const GenerateOutcome outcome =
            GenerateMenuFile(env.Context(), settings, c.editor, c.content, folder.text());
        ASSERT_TRUE(outcome);
        EXPECT_EQ(GenerateOutcomeText(outcome, Language::English).text,
                  MessageText(c.message, Language::English));
        EXPECT_EQ(outcome.path, Path());
        // For Default, KB and KL write a fixed record that ignores the settings, while the generic
        // class still encodes the ones passed in.
        const RecordBlock expected =
            c.fixedRecord ? FixedFactoryRecord()
                          : EncodeMenuRecord(c.editor, settings, env.capturedClock,
                                             env.app.FileLanguageByte(), env.app.TvModeByte());
        EXPECT_EQ(File(), Bytes(expected));
    }
    EXPECT_TRUE(env.messages.shown.empty());  // the caller shows the outcome
}

TEST_F(MenuFileTest, AFailedWriteNamesTheFileAndLeavesTheOldOneIntact) {
    testing::WriteBytes(folder.path() / "menu.dat", testing::FromHex("AA BB"));
    // The failure comes at the flush, after writing has begun. The old two bytes must survive, and
    // the folder listing shows that no temporary file is left behind.
    env.files.FailAt(FileStep::Flush);
    const GenerateOutcome failed =
        GenerateMenuFile(env.Context(), InitialSettings(2, u"1234"), C::CQuorvelKBMenu,
                         MenuContent::Settings, folder.text());
    EXPECT_EQ(failed.result, GenerateOutcome::Result::FileFailed);
    EXPECT_EQ(GenerateOutcomeText(failed, Language::English).text,
              FileErrorMessage(Path(), u"Injected failure", Language::English));
    EXPECT_TRUE(failed.path.empty());
    EXPECT_EQ(File(), testing::FromHex("AA BB"));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"menu.dat"});
}

TEST_F(MenuFileTest, AFolderLongerThanTheOldPathBufferWorks) {
    std::filesystem::path deep = folder.path();
    // Four levels of 40 letters plus a separator add 164 characters, enough to pass 100 whatever
    // the length of the temporary folder.
    for (int i = 0; i < 4; ++i) deep /= std::string(40, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    ASSERT_GT(deep.u16string().size(), 100u);
    EXPECT_TRUE(GenerateMenuFile(env.Context(), InitialSettings(1, u"1234"), C::CQuorvelCameraMenu,
                                 MenuContent::Settings, deep.u16string()));
    EXPECT_EQ(ReadBytes(deep / "menu.dat").size(), 60u);
}

}  // namespace
}  // namespace quorvel
