/*
 * Builds a list of named sample messages in one language by calling the program's own text
 * functions with fixed arguments, so each sample has the wording those functions return.
 * MessageSamples fills a local vector from top to bottom and returns it; no state is kept between
 * calls. Plain messages come from a loop over texts::kAllMessages, while messages with values to
 * fill in have hand-written calls, so a new text function needs its own call here. RuleSamples
 * supplies the broken rules for the loop near the end.
 */
#include "common/message_samples.hpp"

#include "common/dialog/framework_texts.hpp"
#include "common/labels.hpp"
#include "common/message_patterns.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"
#include "common/pulled_card_texts.hpp"
#include "texts/message_keys.hpp"
#include "texts/sms_detail_keys.hpp"

namespace quorvel {
namespace {

// Long enough to show how a message box wraps a real path.
constexpr std::u16string_view kPath =
    u"C:\\Users\\Photographer\\Documents\\Trail camera\\setup.dat";
constexpr std::u16string_view kConfiguration = u"HKEY_CURRENT_USER\\Software\\Quorvel\\Setup";

// The name is the ending of the sample's name, and it points to a string literal, so nothing has
// to free it.
struct RuleSample {
    const char* name;
    ValueRuleBreak ruleBreak;
};

// Covers each Rule once, plus a second TooLong with secret set, for the wording that must not show
// the value. The numbers really break their rules: 120 is above 99, list position 80 is above 76,
// the 24-character URL exceeds 20 and the 6-character password exceeds 4. Designated initializers
// must keep the order in which ValueRuleBreak declares its fields.
std::vector<RuleSample> RuleSamples() {
    using Rule = ValueRuleBreak::Rule;
    return {
        {"OutsideRange",
         {.field = "picturesPerDay",
          .rule = Rule::OutsideRange,
          .value = u"120",
          .min = 0,
          .max = 99}},
        {"NoSuchOption",
         {.field = "countrySlot", .rule = Rule::NoSuchOption, .value = u"80", .min = 0, .max = 76}},
        {"TooLong",
         {.field = "url",
          .rule = Rule::TooLong,
          .value = u"http://mms.example.com/x",
          .text = true,
          .max = 20}},
        {"Locked",
         {.field = "phone3",
          .rule = Rule::Locked,
          .value = u"12345",
          .text = true,
          .min = 5,
          .unlockedBy = {"phone2", "email"}}},
        {"Refused",
         {.field = "gateway",
          .rule = Rule::Refused,
          .value = u"10",
          .text = true,
          .refusal = Message::GatewayErrorDotGeneric}},
        {"Secret",
         {.field = "senderPassword",
          .rule = Rule::TooLong,
          .value = u"secret",
          .text = true,
          .secret = true,
          .max = 4}},
    };
}

}  // namespace

std::vector<MessageSample> MessageSamples(Language l) {
    std::vector<MessageSample> samples;
    // Marks the sample as not belonging to the framework; the three framework samples below bypass
    // it to set that flag. The text functions that return views need an explicit std::u16string,
    // since a view does not convert implicitly.
    auto add = [&](std::string name, std::u16string text, std::u16string detail = {}) {
        samples.push_back({std::move(name), false, std::move(text), std::move(detail)});
    };
    // The name carries the enum's number, so inserting a Message in the middle renames the samples
    // after it.
    for (Message message : texts::kAllMessages) {
        add("Message " + std::to_string(static_cast<int>(message)),
            std::u16string(MessageText(message, l)), std::u16string(MessageDetail(message, l)));
    }
    samples.push_back({"FrameworkNotAnInteger", true, FrameworkNotAnIntegerText(l), {}});
    samples.push_back({"FrameworkRange", true, FrameworkRangeText(-90, 90, l), {}});
    samples.push_back({"FrameworkTooLong", true, FrameworkTooLongText(31, l), {}});
    add("RangeMessage", RangeMessage(0, 99, l));
    for (Message message : texts::kAllMessages) {
        // A negative key means there is no SMS wording, and SmsOnlyMessageDetail would fall back
        // to the ordinary detail, repeating a sample from the first loop.
        if (texts::SmsDetailKeyOf(message) < 0) continue;
        add("Message " + std::to_string(static_cast<int>(message)) + " SMS only",
            std::u16string(MessageText(message, l)),
            std::u16string(SmsOnlyMessageDetail(message, l)));
    }
    add("Message EmailErrorAt named", std::u16string(MessageText(Message::EmailErrorAt, l)),
        NamedFieldText(LabelText(Label::SenderEmail, l), MessageDetail(Message::EmailErrorAt, l),
                       l));
    // The note names the format by entry 1 of the option list, so that list must have at least two
    // entries.
    add("DigitLimitMessage", DigitLimitMessage(15, l),
        DigitLimitInternationalNote(32, OptionTexts(OptionTable::DomesticInternational, l)[1], l));
    add("FileErrorMessage", FileErrorMessage(kPath, u"Permission denied", l));
    // Listed by hand: a cause added to FileCause gets no sample until it is added here.
    for (FileCause cause :
         {FileCause::WriteProtected, FileCause::Full, FileCause::NoRights, FileCause::NotFound}) {
        add("FileErrorMessage " + std::to_string(static_cast<int>(cause)),
            FileErrorMessage(FileError{std::u16string(kPath), "", cause}, l),
            std::u16string(FileErrorAdvice(cause, l)));
    }
    add("RelativeFolderMessage", RelativeFolderMessage(u"Trail camera", l));
    add("PulledCardMessage", PulledCardMessage(u"TRAILCAM", l),
        std::u16string(PulledCardAdvice(l)));
    for (ClockField field : {ClockField::Month, ClockField::Day, ClockField::Hour,
                             ClockField::Minute, ClockField::Second}) {
        // The same 61 with bounds 0 and 59 serves every field, even the month, so these samples
        // show the wording and not real calendar limits.
        add("ImpossibleClockMessage " + std::to_string(static_cast<int>(field)),
            ImpossibleClockMessage({field, 61, 0, 59}, l));
    }
    // The G makes the sample value an invalid hexadecimal number.
    add("UnusableAddendMessage",
        UnusableAddendMessage("MmsCheckAddend", u"0x3G", kConfiguration, 0x3A5C, l));
    add("EqualAddendsMessage", EqualAddendsMessage("MmsCheckAddend", "SmtpCheckAddend", 0x00FF,
                                                   kConfiguration, 0x3A5C, 0x5C3A, l));
    add("UnstorableTextMessage", UnstorableTextMessage(u"Password", u'\u20AC', l));
    add("UnstorableTextMessage control", UnstorableTextMessage(u"Password", u'\u0007', l));
    // Holds every ReadRefusal value; a new one must be added by hand. The loop passes the system
    // reason with each, though it belongs to Unreadable.
    const ReadRefusal refusals[] = {ReadRefusal::Unreadable,  ReadRefusal::WrongLength,
                                    ReadRefusal::NoLineEnd,   ReadRefusal::CheckMismatch,
                                    ReadRefusal::ForeignFile, ReadRefusal::FactoryRecord};
    for (ReadRefusal refusal : refusals) {
        add("ReadRefusedMessage " + std::to_string(static_cast<int>(refusal)),
            ReadRefusedMessage(kPath, refusal, u"No such file or directory", l));
    }
    // The notes are joined with no separator here, so any spacing between them has to come from
    // the note functions.
    add("ReadDoneMessage", ReadDoneMessage(kPath, l) +
                               NotInFileNote({u"Date Format", u"Beep Sound", u"Side PIR"}, l) +
                               AlsoFitsNote(u"Quorvel KB1, KB2, KE2, KH2", l));
    add("ReadRefusedMessage configured addend",
        ReadRefusedMessage(kPath, ReadRefusal::CheckMismatch, u"", l),
        ConfiguredAddendReadNote(u"MmsCheckAddend", kConfiguration, l));
    // The detail is built as the path, a blank line and then the note.
    add("Message MmsGenerated configured addend",
        std::u16string(MessageText(Message::MmsGenerated, l)),
        std::u16string(kPath) + u"\n\n" +
            ConfiguredAddendWrittenNote(u"setup.dat", {u"MmsCheckAddend", 0x1234, 0x3A5C},
                                        kConfiguration, l));
    for (const RuleSample& rule : RuleSamples()) {
        add(std::string("RuleBreakRefusedMessage ") + rule.name,
            RuleBreakRefusedMessage(kPath, rule.ruleBreak, l));
    }
    add("ForeignValueReadMessage", ForeignValueReadMessage(kPath, u"Interval 0 Min", l));
    add("DisallowedValueMessage", DisallowedValueMessage(u"Interval 0 Min", l));
    return samples;
}

}  // namespace quorvel
