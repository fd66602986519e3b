// Message texts: the catalogue pairs and the messages built with values.

#include <gtest/gtest.h>

#include <climits>

#include "common/messages.hpp"
#include "common/utf.hpp"

namespace quorvel {
namespace {

// Compares catalogue texts and finished messages with literals, because users see these sentences
// exactly as they are built. The first two tests look at fixed texts through MessageText, one for
// completeness and one for exact English and Chinese pairs. The others call the functions that
// fill in values such as bounds, paths, characters, addends and field names, and check what
// surrounds those values: quotation marks, brackets, line breaks and number formats, which differ
// between languages. The tests share no state and can run in any order.
TEST(MessageCatalogue, EveryMessageHasAnAsciiEnglishAndAChineseText) {
    // Assumes that the enum runs from 0 without gaps and that NoBrowser is its last entry. A
    // message added behind NoBrowser is not covered until this bound moves with it.
    for (int m = 0; m <= static_cast<int>(Message::NoBrowser); ++m) {
        const auto message = static_cast<Message>(m);
        const auto english = MessageText(message, Language::English);
        const auto chinese = MessageText(message, Language::Chinese);
        EXPECT_FALSE(english.empty()) << "message #" << m;
        EXPECT_FALSE(chinese.empty()) << "message #" << m;
        // Keeps typographic quotes, dashes and other characters above 0x7F out of the English
        // texts.
        for (char16_t c : english) EXPECT_LT(c, 0x80) << ToUtf8(english);
    }
}

// The texts are views of string literals, so the table copies nothing and nothing in it can
// dangle.
struct Pair {
    Message message;
    std::u16string_view english;
    std::u16string_view chinese;
};

// Several entries share their English text and differ only in Chinese, for example PhoneError01
// and PhoneError01SetPhone1. They look like duplicates in English, but merging them would change
// what a Chinese user reads.
TEST(MessageCatalogue, PairsAreExactlyTheGivenOnes) {
    const Pair cases[] = {
        // The factory message: a leading blank in Chinese for four classes, none for KB and KF.
        {Message::FactoryGeneratedLeadingBlank,
         u"Camera menu factory settings file has been generated", u" 相机菜单出厂设置文件已经生成"},
        {Message::FactoryGenerated, u"Camera menu factory settings file has been generated",
         u"相机菜单出厂设置文件已经生成"},
        {Message::CameraMenuGenerated, u"Camera menu configuration file is generated",
         u"相机菜单设置文件已经生成"},
        {Message::ConfigurationGenerated, u"Configuration file is generated",
         u"相机菜单设置文件已经生成"},
        // One English text, two Chinese texts.
        {Message::PhoneError01, u"Phone No. Error(01)", u"手机号码错误(01)"},
        {Message::PhoneError01SetPhone1, u"Phone No. Error(01)", u"请设置手机号码1"},
        {Message::GatewayErrorDotKb, u"GateWay Error(.)", u"网关错误(.)"},
        {Message::GatewayErrorDotGeneric, u"GateWay Error(.)", u"彩信网关错误(.)"},
        {Message::ApnError0, u"APN Error(0)", u"APN 错误(0)"},
        {Message::PhoneEmailError0, u"Phone & Email Error(0)", u"手机号码和Email错误(0)"},
        {Message::MmsGenerated,
         u"MMS configuration file (URL|APN|Gateway|Port ...) has been generated",
         u"MMS配置文件已生成"},
        {Message::EmailErrorAt, u"Email Error(@)", u"Email 错误(@)"},
        {Message::SmtpServer, u"Smtp Server", u"请输入Smtp Server地址"},
        {Message::Port, u"Port", u"请设置端口"},
        {Message::PhoneNoError, u"Phone No. Error", u"手机号码错误"},
    };
    // Both languages are checked for each entry, and the English text is printed with a failure to
    // show which entry it was.
    for (const Pair& c : cases) {
        EXPECT_EQ(MessageText(c.message, Language::English), c.english) << ToUtf8(c.english);
        EXPECT_EQ(MessageText(c.message, Language::Chinese), c.chinese) << ToUtf8(c.chinese);
    }
}

TEST(MessageFormats, RangeMessageFillsBothBounds) {
    EXPECT_EQ(RangeMessage(1, 99, Language::English), u"Please enter an integer between 1 and 99!");
    EXPECT_EQ(RangeMessage(0, 23, Language::Chinese), u"请输入一个介于0和23之间的值!");
    // A negative lower bound must keep its sign directly before the digits.
    EXPECT_EQ(RangeMessage(-5, 180, Language::English),
              u"Please enter an integer between -5 and 180!");
    // The extreme values need the most room, 11 characters for the lower bound with its sign. They
    // also catch a conversion that negates the number first, since INT_MIN has no positive
    // counterpart in an int.
    EXPECT_EQ(RangeMessage(INT_MIN, INT_MAX, Language::English),
              u"Please enter an integer between -2147483648 and 2147483647!");
}

TEST(MessageFormats, DigitLimitMessageFillsTheLimit) {
    EXPECT_EQ(DigitLimitMessage(12, Language::English),
              u"The max allowable number of digits phone 12!");
    EXPECT_EQ(DigitLimitMessage(32, Language::Chinese), u"最大允许手机号码位数 32!");
}

TEST(MessageFormats, FileErrorNamesTheFileAndTheReason) {
    // The path and the reason are inserted unchanged. The doubled backslash is only the C++
    // spelling of a single one.
    EXPECT_EQ(FileErrorMessage(u"E:\\setup.dat", u"Permission denied", Language::English),
              u"File operation failed: E:\\setup.dat (Permission denied)");
    // Chinese uses a full-width colon and full-width brackets without blanks, while the reason
    // passed in keeps its own language.
    EXPECT_EQ(FileErrorMessage(u"/媒体/卡/smtp.dat", u"No space left on device", Language::Chinese),
              u"文件操作失败：/媒体/卡/smtp.dat（No space left on device）");
    // Without a reason there is no empty bracket.
    EXPECT_EQ(FileErrorMessage(u"C:\\\\menu.dat", u"", Language::English),
              u"File operation failed: C:\\\\menu.dat");
}

TEST(MessageFormats, UnstorableTextNamesTheFieldAndTheCharacter) {
    // The code is written as U+ with four capital hexadecimal digits, so the euro sign gives
    // U+20AC and, further down, the bell character is padded to U+0007.
    EXPECT_EQ(UnstorableTextMessage(u"Email", u'€', Language::English),
              u"Email contains a character that cannot be stored in the camera file: "
              u"\"€\" (U+20AC)");
    EXPECT_EQ(UnstorableTextMessage(u"邮箱", u'中', Language::Chinese),
              u"邮箱包含无法保存到相机文件中的字符：“中”（U+4E2D）");
    // Characters that cannot be shown on their own are given by their code only.
    EXPECT_EQ(UnstorableTextMessage(u"APN", u'\u0007', Language::English),
              u"APN contains a character that cannot be stored in the camera file: U+0007");
    EXPECT_EQ(UnstorableTextMessage(u"URL", char16_t(0xD83D), Language::English),
              u"URL contains a character that cannot be stored in the camera file: U+D83D");
}

TEST(MessageFormats, RefusedFolderAndClockValueNameWhatWasTyped) {
    EXPECT_EQ(RelativeFolderMessage(u"camera", Language::English),
              u"The output folder \"camera\" is not a full path. Please choose a folder or type "
              u"its full path.");
    EXPECT_EQ(RelativeFolderMessage(u"卡", Language::Chinese),
              u"输出文件夹“卡”不是完整路径。请选择文件夹或输入其完整路径。");
    // The four values are the field, what was entered and the lowest and highest value allowed.
    // The bounds come from the caller: a last day of 29 fits February in a leap year, so 30 is
    // refused here although other months have it.
    EXPECT_EQ(ImpossibleClockMessage({ClockField::Day, 30, 1, 29}, Language::English),
              u"Set Clock: the day 30 is outside 1..29. No file was written.");
    EXPECT_EQ(ImpossibleClockMessage({ClockField::Hour, 25, 0, 23}, Language::Chinese),
              u"设置时间：小时 25 超出 0..23 的范围，未生成文件。");
}

TEST(MessageFormats, CameraValueMessagesNameTheValue) {
    // The second argument arrives as one finished phrase of field, value and unit, already in the
    // interface language. The message only puts the quotation marks of that language around it.
    EXPECT_EQ(ForeignValueReadMessage(u"E:\\menu.dat", u"Interval 0 Min", Language::English),
              u"Nothing was read from E:\\menu.dat: the file was not written by this editor (it "
              u"holds \"Interval 0 Min\", which the editor does not allow)");
    EXPECT_EQ(ForeignValueReadMessage(u"E:\\menu.dat", u"间隔时间 0 分", Language::Chinese),
              u"未读取任何设置：E:\\menu.dat：该文件不是本编辑器生成的（其中的“间隔时间 0 "
              u"分”是本编辑器不允许的值）");
    EXPECT_EQ(DisallowedValueMessage(u"Longitude Min 30", Language::English),
              u"\"Longitude Min 30\" is a value the editor does not allow. No file was written.");
    EXPECT_EQ(DisallowedValueMessage(u"经度 分 30", Language::Chinese),
              u"“经度 分 30”是本编辑器不允许的值，未生成文件。");
    // An empty list gives an empty text, so the note can be appended to another message without a
    // condition. Otherwise it brings its own leading line break, joins the names with commas and
    // ends with a full stop.
    EXPECT_EQ(NotInFileNote({}, Language::English), u"");
    EXPECT_EQ(NotInFileNote({u"Date Format", u"PIR DIR REC"}, Language::English),
              u"\nNot in the file, kept as shown: Date Format, PIR DIR REC.");
    EXPECT_EQ(NotInFileNote({u"时间格式"}, Language::Chinese),
              u"\n文件中没有，保持当前显示：时间格式。");
}

TEST(MessageFormats, AddendMessagesNameTheValueTheStoreAndTheDefault) {
    // The rejected value is shown as it was written, because a user has to find it in the
    // configuration: G is no hexadecimal digit, which makes 0x3G unusable. The built-in value
    // appears as 0x and four capital digits.
    EXPECT_EQ(UnusableAddendMessage("MmsCheckAddend", u"0x3G", u"/home/u/.config/Quorvel/Setup.ini",
                                    0x3A5C, Language::English),
              u"The configuration value MmsCheckAddend = \"0x3G\" (stored in "
              u"/home/u/.config/Quorvel/Setup.ini) is not a decimal or 0x hexadecimal number "
              u"0..65535; the built-in value 0x3A5C is used.");
    EXPECT_EQ(UnusableAddendMessage("SmtpCheckAddend", u"", u"HKEY_LOCAL_MACHINE\\Q", 0x5C3A,
                                    Language::Chinese),
              u"配置值 SmtpCheckAddend = “”（保存在 HKEY_LOCAL_MACHINE\\Q）不是 0..65535 "
              u"之间的十进制数或 0x 十六进制数；使用内置值 0x5C3A。");
    // When the two addends are equal, both are given up and both built-in values take over, not
    // just one of them. The shared value is padded, so 255 shows as 0x00FF.
    EXPECT_EQ(EqualAddendsMessage("MmsCheckAddend", "SmtpCheckAddend", 0x00FF, u"X", 0x3A5C, 0x5C3A,
                                  Language::English),
              u"The configuration values MmsCheckAddend and SmtpCheckAddend (stored in X) are both "
              u"0x00FF, but they must differ; the built-in values 0x3A5C and 0x5C3A are used.");
}

// The common causes of a file error are said in the interface language, with what to do; an
// uncommon one keeps the system's words.
TEST(MessageFormats, FileErrorsSayTheCommonCausesAndWhatToDo) {
    // Carries the system's words as well as a recognised cause. With a recognised cause the
    // translated explanation replaces those words, so "Read-only file system" must not appear in
    // the texts below.
    const FileError locked{u"/card/smtp.dat", "Read-only file system", FileCause::WriteProtected};
    EXPECT_EQ(FileErrorMessage(locked, Language::English),
              u"File operation failed: /card/smtp.dat (the card is write-protected or its file "
              u"system is read-only)");
    EXPECT_EQ(FileErrorMessage(locked, Language::German),
              u"Dateivorgang fehlgeschlagen: /card/smtp.dat (die Karte ist schreibgeschützt oder "
              u"ihr Dateisystem nur lesbar)");
    EXPECT_EQ(FileErrorAdvice(FileCause::WriteProtected, Language::English),
              u"Slide the lock switch on the side of the card away from LOCK, insert the card "
              u"again and try again, or choose another folder.");
    // For FileCause::Other there is no translated explanation, so the system's words stay in the
    // brackets even in a German message.
    const FileError odd{u"/card/smtp.dat", "Input/output error", FileCause::Other};
    EXPECT_EQ(FileErrorMessage(odd, Language::German),
              u"Dateivorgang fehlgeschlagen: /card/smtp.dat (Input/output error)");
    // Without a known cause there is nothing useful to recommend, and the advice is empty, not a
    // general phrase.
    EXPECT_EQ(FileErrorAdvice(FileCause::Other, Language::German), u"");
    // Other is left out on purpose, since it does show the system's words and has no advice. The
    // four causes in 15 languages make 60 combinations.
    for (const FileCause cause :
         {FileCause::WriteProtected, FileCause::Full, FileCause::NoRights, FileCause::NotFound}) {
        for (const Language language : kAllLanguages) {
            // "System words" is a marker that no translation contains, so finding it in the
            // message proves that the system's text got through.
            const FileError error{u"/card/setup.dat", "System words", cause};
            EXPECT_EQ(FileErrorMessage(error, language).find(u"System words"),
                      std::u16string::npos);
            EXPECT_FALSE(FileErrorAdvice(cause, language).empty());
        }
    }
}

// A configured addend is named with where it is set; a damaged file's note names no value.
TEST(MessageFormats, ConfiguredAddendsAreSaidWithWhereTheyAreSet) {
    // This note belongs to reading a file: it explains a mismatch by the configured addend and
    // says where to remove it.
    EXPECT_EQ(ConfiguredAddendReadNote(u"SmtpCheckAddend", u"/home/u/.config/Quorvel/Setup.ini",
                                       Language::English),
              u"SmtpCheckAddend is set in the program configuration "
              u"(/home/u/.config/Quorvel/Setup.ini), so a file written with the standard check "
              u"addend does not match. Remove it there unless your cameras need it.");
    // The braces hold the name, the configured addend and the standard one, in that order.
    // Swapping the two numbers would still compile but tell the user the opposite, which the
    // distinct values 0x188F and 0x5C3A bring to light.
    EXPECT_EQ(ConfiguredAddendWrittenNote(u"smtp.dat", {u"SmtpCheckAddend", 0x188F, 0x5C3A}, u"X",
                                          Language::English),
              u"smtp.dat was written with the check addend 0x188F from the program configuration "
              u"(SmtpCheckAddend in X) instead of the standard 0x5C3A: only cameras that expect "
              u"it accept the file.");
    // With no configured addend even the heading is left out.
    EXPECT_EQ(ConfiguredAddendsText({}, Language::English), u"");
    // The heading is followed by one line per addend, in the order given, and no line break after
    // the last one.
    EXPECT_EQ(ConfiguredAddendsText(
                  {{u"MmsCheckAddend", 0x1234, 0x3A5C}, {u"SmtpCheckAddend", 0x0001, 0x5C3A}},
                  Language::English),
              u"Check addends from the program configuration:\nMmsCheckAddend 0x1234 (standard "
              u"0x3A5C)\nSmtpCheckAddend 0x0001 (standard 0x5C3A)");
}

TEST(MessageFormats, AlsoFitsNoteNamesTheModels) {
    EXPECT_EQ(AlsoFitsNote(u"", Language::English), u"");
    EXPECT_EQ(AlsoFitsNote(u"Quorvel KH2", Language::English),
              u"\nThis file fits the Quorvel KH2 too; check the values.");
    // The list of models is inserted as one piece, so its commas come from the caller and the
    // sentence stays in the singular.
    EXPECT_EQ(AlsoFitsNote(u"Quorvel KB1, KH2", Language::German),
              u"\nDiese Datei passt auch zur Quorvel KB1, KH2; prüfen Sie die Werte.");
}

// A value no editor makes, named with the rule it breaks; a password is never shown.
TEST(MessageFormats, ValueRuleBreaksNameTheFieldAndTheValue) {
    using Rule = ValueRuleBreak::Rule;
    // Keeps a rule break together with its wording in both languages, so that a change to one rule
    // shows up as one failing entry.
    struct Case {
        ValueRuleBreak ruleBreak;
        std::u16string_view english;
        std::u16string_view chinese;
    };
    // Members not named in an entry keep their defaults, which is why the first one reports 0..99
    // with only max given. Setting text puts the value in quotation marks, and numbers stay bare.
    // TooLong counts the characters itself: "abcdef" has 6, more than 5. For Locked, min is the
    // length that one of the unlockedBy fields must reach. Refused quotes the catalogue message
    // for the refusal, and secret drops the value, so the password "p" does not appear.
    const Case cases[] = {
        {{.field = "maxImagesPerDay", .rule = Rule::OutsideRange, .value = u"253", .max = 99},
         u"maxImagesPerDay 253 is outside 0..99",
         u"maxImagesPerDay 253 超出 0..99 的范围"},
        {{.field = "smtpStatus", .rule = Rule::NoSuchOption, .value = u"3", .max = 2},
         u"smtpStatus 3 is no entry of its list (0..2)",
         u"smtpStatus 3 不在其列表中（0..2）"},
        {{.field = "email", .rule = Rule::TooLong, .value = u"abcdef", .text = true, .max = 5},
         u"email \"abcdef\" has 6 characters, more than 5",
         u"email“abcdef”有 6 个字符，超过 5 个"},
        {{.field = "phone2",
          .rule = Rule::Locked,
          .value = u"12345",
          .text = true,
          .min = 5,
          .unlockedBy = {"phone1", "email"}},
         u"phone2 \"12345\" is set without phone1 or email of 5 or more characters",
         u"phone2“12345”已设置，但 phone1 或 email 不足 5 个字符"},
        {{.field = "email",
          .rule = Rule::Refused,
          .value = u"cam.org",
          .text = true,
          .refusal = Message::EmailErrorAt},
         u"email \"cam.org\": Generate refuses it (\"Email Error(@)\")",
         u"email“cam.org”：生成时被拒绝（“Email 错误(@)”）"},
        {{.field = "senderPassword",
          .rule = Rule::Refused,
          .value = u"p",
          .text = true,
          .secret = true,
          .refusal = Message::SenderEmailPassword},
         u"senderPassword: Generate refuses it (\"Sender Email Password\")",
         u"senderPassword：生成时被拒绝（“请输入发送者邮箱密码”）"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueRuleBreakText(c.ruleBreak, Language::English), c.english);
        EXPECT_EQ(ValueRuleBreakText(c.ruleBreak, Language::Chinese), c.chinese);
    }
    // Index 3 is the phone2 entry with the Locked rule, so an entry inserted before it changes
    // which rule this line tests. The message puts the path and an explanation in front of the
    // same text that ValueRuleBreakText gives.
    EXPECT_EQ(RuleBreakRefusedMessage(u"/card/setup.dat", cases[3].ruleBreak, Language::English),
              u"Nothing was read from /card/setup.dat: the file was written by another program or "
              u"for another camera model: phone2 \"12345\" is set without phone1 or email of 5 or "
              u"more characters");
}

}  // namespace
}  // namespace quorvel
