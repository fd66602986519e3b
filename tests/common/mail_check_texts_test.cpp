// The e-mail account check's line protocol and its texts in the 15 languages.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/mail_check_lines.hpp"
#include "common/mail_check_texts.hpp"
#include "common/text_pattern.hpp"
#include "common/utf.hpp"
#include "support/catalogue_rows.hpp"
#include "texts/mail_check_keys.hpp"
#include "texts/mail_step_keys.hpp"

namespace quorvel {
namespace {

// Tests the mail check from its line protocol to the words a user reads. ReadBack plays the
// receiving side: it cuts the request text at each line end, hands the lines over without it, and
// stops as soon as the reader wants no more, so every line must end in a newline. Step lines are
// then parsed back, reasons are sorted into those that end or pass a check, and the catalogue rows
// gathered by EveryRow are compared across the languages before some finished texts are checked
// word for word.
MailCheckRequest ReadBack(const std::string& text) {
    MailCheckRequestReader reader;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (!reader.TakeLine(std::string_view(text).substr(start, end - start))) break;
        start = end + 1;
    }
    return reader.request();
}

TEST(MailCheckLines, ARequestComesBackWhateverItsPasswordHolds) {
    // A password may hold anything a user can type: tabs, line ends, percent signs, spaces.
    for (const std::u16string password :
         {u"secret", u"with space", u"tab\there", u"line\nend\r", u"100%25 sure", u"пароль€"}) {
        const MailCheckRequest sent{u"smtp.example.com",  u"587", u"cam@example.com", password,
                                    u"owner@example.com", true};
        // The request has six fields: server, port, sender, password, recipient and the test mail
        // flag. With the closing empty line that makes the 7 line ends expected below, even for
        // the password that contains one itself.
        const std::string text = MailCheckRequestText(sent);
        // One line per field and the empty line: nothing in a value ends a line.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << ToUtf8(password);
        const MailCheckRequest got = ReadBack(text);
        EXPECT_EQ(got.senderPassword, password);
        EXPECT_EQ(got.server, sent.server);
        EXPECT_EQ(got.port, sent.port);
        EXPECT_EQ(got.senderEmail, sent.senderEmail);
        EXPECT_EQ(got.recipientEmail, sent.recipientEmail);
        EXPECT_TRUE(got.sendTestMail);
    }
}

TEST(MailCheckLines, StepsComeBackAndOtherLinesAreNoSteps) {
    // The reply holds a tab and a line end, the very characters that separate the reason from the
    // detail and close a line. Both must survive the round trip.
    const MailCheckStep refused{MailCheckReason::LoginRefused, "535 5.7.8\tbad\ncredentials"};
    EXPECT_EQ(ParseMailCheckStepLine(MailCheckStepLine(refused)), refused);
    // A carriage return at the end is dropped and does not become part of the detail. The expected
    // value stands in parentheses because the macro would otherwise split it at the comma inside
    // the braces.
    EXPECT_EQ(ParseMailCheckStepLine("login-accepted\t235 OK\r"),
              (MailCheckStep{MailCheckReason::LoginAccepted, "235 OK"}));
    // Without a tab the whole line is the reason and the detail stays empty.
    EXPECT_EQ(ParseMailCheckStepLine("account-usable"),
              (MailCheckStep{MailCheckReason::AccountUsable, ""}));
    EXPECT_EQ(ParseMailCheckStepLine("* Trying 127.0.0.1"), std::nullopt);
    EXPECT_EQ(ParseMailCheckStepLine(""), std::nullopt);
}

TEST(MailCheckLines, OnlyTheLastStepsEndACheckAndTwoPassIt) {
    // Accepting the login or finding no encryption is only a stage on the way, so more steps may
    // follow.
    EXPECT_FALSE(EndsMailCheck(MailCheckReason::LoginAccepted));
    EXPECT_FALSE(EndsMailCheck(MailCheckReason::NoEncryption));
    EXPECT_TRUE(EndsMailCheck(MailCheckReason::AccountUsable));
    EXPECT_TRUE(EndsMailCheck(MailCheckReason::LoginRefused));
    EXPECT_TRUE(EndsMailCheck(MailCheckReason::CheckUnavailable));
    EXPECT_TRUE(PassesMailCheck(MailCheckReason::TestMailAccepted));
    EXPECT_FALSE(PassesMailCheck(MailCheckReason::Cancelled));
}

// Joins the general texts and the step reasons, so that one test applies the same rules to both.
std::vector<LanguageTexts> EveryRow() {
    std::vector<LanguageTexts> rows;
    for (MailCheckText key : texts::kAllMailCheckTexts)
        rows.push_back(TextsOfKey(texts::KeyOf(key)));
    for (MailCheckReason key : texts::kAllMailCheckReasons) {
        rows.push_back(TextsOfKey(texts::KeyOf(key)));
    }
    return rows;
}

TEST(MailCheckTexts, EveryTextIsTranslatedWithTheEnglishPlaceholders) {
    // Compares the list with the number of the last reason plus one. A reason missing from the
    // list would otherwise never reach the loop below.
    EXPECT_EQ(std::size(texts::kAllMailCheckReasons),
              static_cast<std::size_t>(MailCheckReason::CheckUnavailable) + 1);
    for (const LanguageTexts& row : EveryRow()) {
        const std::u16string_view english = TextIn(row, Language::English);
        SCOPED_TRACE(ToUtf8(english));
        for (Language language : kAllLanguages) {
            SCOPED_TRACE(static_cast<int>(language));
            const std::u16string_view text = TextIn(row, language);
            ASSERT_FALSE(text.empty());
            // A translation that lost or misspelled a placeholder would leave out the port or
            // address meant to be filled in.
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english));
            // No English in another interface.
            if (language != Language::English) {
                EXPECT_NE(text, english);
            }
        }
    }
}

TEST(MailCheckTexts, AStepNamesItsAddressOrPortAndShowsTheServersReplyBelow) {
    EXPECT_EQ(MailCheckStepLines({MailCheckReason::Connected, "587"}, Language::German),
              std::vector<std::u16string>{u"Verbunden an Port 587"});
    // Here the detail is the server's own reply, so it stays untranslated on a second line,
    // indented by four blanks. For Connected the detail goes into the sentence itself.
    EXPECT_EQ(
        MailCheckStepLines({MailCheckReason::LoginRefused, "535 5.7.8 Invalid"}, Language::German),
        (std::vector<std::u16string>{u"Der Server hat die Anmeldung abgelehnt",
                                     u"    535 5.7.8 Invalid"}));
    EXPECT_EQ(MailCheckStepLines({MailCheckReason::AccountUsable, ""}, Language::English),
              std::vector<std::u16string>{u"The account is usable"});
    EXPECT_EQ(MailCheckQuestion(u"owner@example.com", Language::English),
              u"Send a test e-mail to owner@example.com?\nYes sends it; No only logs in.");
}

}  // namespace
}  // namespace quorvel
