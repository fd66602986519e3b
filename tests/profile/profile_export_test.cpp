// An export reads back: a text from a card may hold any character, quotes and line ends too.

#include <gtest/gtest.h>

#include "common/utf.hpp"
#include "profile/profile_export.hpp"
#include "profile/toml_parsing.hpp"

namespace quorvel {
namespace {

TEST(ProfileExportTest, EveryTextReadsBackAsItWasExported) {
    for (const std::u16string& text : {std::u16string(u"a'''\nb"), std::u16string(u"\"\"\"\n'"),
                                       std::u16string(u"c:\\d\te"), std::u16string(u"ﬁ'''")}) {
        FileInspection smtp;
        smtp.kind = FileKind::Smtp;
        smtp.settings.push_back({.name = "smtpServer", .kind = FieldKind::Text, .text = text});
        const auto exported = ExportProfile(4, {smtp}, false, "test");
        ASSERT_TRUE(exported) << exported.failure();
        const auto parsed = ParseToml(exported.value().text);
        ASSERT_TRUE(parsed) << exported.value().text;
        const std::optional<std::string> read =
            parsed.value()["smtp"]["smtpServer"].value<std::string>();
        ASSERT_TRUE(read.has_value()) << exported.value().text;
        EXPECT_EQ(*read, ToUtf8(text));
    }
}

}  // namespace
}  // namespace quorvel
