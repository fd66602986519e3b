// Messages built from a pattern of the message tables with values filled in.

#include <string>
#include <string_view>

#include "common/hex_text.hpp"
#include "common/message_patterns.hpp"
#include "common/messages.hpp"
#include "common/text_pattern.hpp"
#include "common/utf.hpp"

namespace quorvel {
namespace {

// std::to_string gives only ASCII digits and a leading minus sign, so widening each char to one
// char16_t loses nothing. The digits are never grouped: 65535 stays "65535" in every language.
std::u16string DecimalText(int value) {
    std::u16string text;
    for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
    return text;
}

// Control characters and halves of a surrogate pair show nothing legible on their own.
bool IsPrintable(char16_t character) {
    // The two ranges are the control codes below 0x20 and 0x7F..0x9F. A no-break space (0xA0)
    // passes as printable, although it looks blank.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return false;
    return character < 0xD800 || character > 0xDFFF;
}

// Widens byte by byte, so the text must be pure ASCII. A multi-byte UTF-8 character would come out
// as several wrong units; text that may hold one goes through FromUtf8 instead, as in
// FileErrorReason.
std::u16string AsciiText(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// The one path by which the messages below look up a pattern and fill it in a single step.
// ValueRuleBreakText calls FillPattern itself for its rule texts, because it has to change the
// pattern first and fill it in two passes.
std::u16string Fill(MessagePattern pattern, Language language,
                    std::initializer_list<PatternValue> values) {
    return FillPattern(PatternText(pattern, language), values);
}

// Second leaves the switch and is answered by the final return, so each path returns a pattern.
// With no default label, a compiler can warn when a new ClockField is not handled here; until it
// is, such a value would be told as the second.
MessagePattern ClockFieldPattern(ClockField field) {
    switch (field) {
        case ClockField::Month:
            return MessagePattern::ClockMonth;
        case ClockField::Day:
            return MessagePattern::ClockDay;
        case ClockField::Hour:
            return MessagePattern::ClockHour;
        case ClockField::Minute:
            return MessagePattern::ClockMinute;
        case ClockField::Second:
            break;
    }
    return MessagePattern::ClockSecond;
}

// Built like ClockFieldPattern: FactoryRecord is answered by the final return, and so would be a
// refusal added to the enum without a case here.
MessagePattern RefusalPattern(ReadRefusal refusal) {
    switch (refusal) {
        case ReadRefusal::Unreadable:
            return MessagePattern::ReadUnreadable;
        case ReadRefusal::WrongLength:
            return MessagePattern::ReadWrongLength;
        case ReadRefusal::NoLineEnd:
            return MessagePattern::ReadNoLineEnd;
        case ReadRefusal::CheckMismatch:
            return MessagePattern::ReadCheckMismatch;
        case ReadRefusal::ForeignFile:
            return MessagePattern::ReadForeignFile;
        case ReadRefusal::FactoryRecord:
            break;
    }
    return MessagePattern::ReadFactoryRecord;
}

// Each common cause of a file error: how it is told, and what the user can do about it.
struct FileCauseTexts {
    FileCause cause;
    MessagePattern reason;
    MessagePattern advice;
};
// A cause without a row here still gives a message, but FileErrorReason then falls back to the
// system's text and FileErrorAdvice returns nothing. A new cause therefore needs its reason and
// its advice together in one row.
constexpr FileCauseTexts kFileCauseTexts[] = {
    {FileCause::WriteProtected, MessagePattern::FileCauseWriteProtected,
     MessagePattern::FileAdviceWriteProtected},
    {FileCause::Full, MessagePattern::FileCauseFull, MessagePattern::FileAdviceFull},
    {FileCause::NoRights, MessagePattern::FileCauseNoRights, MessagePattern::FileAdviceNoRights},
    {FileCause::NotFound, MessagePattern::FileCauseNotFound, MessagePattern::FileAdviceNotFound},
};

// Nothing for FileCause::Other, which the system's own words tell.
const FileCauseTexts* TextsOf(FileCause cause) {
    for (const FileCauseTexts& texts : kFileCauseTexts) {
        // The pointer leads into the constant table, so it stays valid for the whole run and the
        // caller must not free it.
        if (texts.cause == cause) return &texts;
    }
    return nullptr;
}

// Every refused Read: "Nothing was read from <path>: <reason>".
std::u16string NothingRead(std::u16string_view path, std::u16string_view reason,
                           Language language) {
    return Fill(MessagePattern::NothingRead, language, {{u"path", path}, {u"reason", reason}});
}

// A reason in parentheses after the text, when there is one.
std::u16string WithReason(std::u16string text, std::u16string_view reason, Language language) {
    // No blank is added here because the pattern brings its own: " ({text})" in English, but
    // full-width brackets without a blank in Chinese and Japanese.
    if (!reason.empty()) text += Fill(MessagePattern::Parenthesised, language, {{u"text", reason}});
    return text;
}

}  // namespace

// For an unreadable a.dat with the system reason "I/O error", the English text is "Nothing was
// read from a.dat: the file cannot be read (I/O error)".
std::u16string ReadRefusedMessage(std::u16string_view path, ReadRefusal refusal,
                                  std::u16string_view systemReason, Language language) {
    std::u16string reason(PatternText(RefusalPattern(refusal), language));
    // Only Unreadable comes with a reason from the system; for the other refusals systemReason is
    // ignored, whatever the caller passes.
    if (refusal == ReadRefusal::Unreadable) reason = WithReason(reason, systemReason, language);
    return NothingRead(path, reason, language);
}

std::u16string ReadDoneMessage(std::u16string_view path, Language language) {
    return Fill(MessagePattern::ReadDone, language, {{u"path", path}});
}

std::u16string RangeMessage(int min, int max, Language language) {
    return Fill(MessagePattern::Range, language,
                {{u"min", DecimalText(min)}, {u"max", DecimalText(max)}});
}

std::u16string DigitLimitMessage(int digits, Language language) {
    return Fill(MessagePattern::DigitLimit, language, {{u"digits", DecimalText(digits)}});
}

// The digits are the limit of the international format the note recommends, not the limit that was
// just exceeded. formatText is inserted as given, so it has to be in the message's language
// already.
std::u16string DigitLimitInternationalNote(int digits, std::u16string_view formatText,
                                           Language language) {
    return Fill(MessagePattern::DigitLimitInternational, language,
                {{u"digits", DecimalText(digits)}, {u"format", formatText}});
}

// The separator belongs to the pattern because it differs: French puts a blank before the colon,
// and Chinese uses a full-width colon with no blank after it.
std::u16string NamedFieldText(std::u16string_view field, std::u16string_view text,
                              Language language) {
    return Fill(MessagePattern::NamedField, language, {{u"field", field}, {u"text", text}});
}

// With an empty reason, the message ends after the path, without empty parentheses.
std::u16string FileErrorMessage(std::u16string_view path, std::u16string_view reason,
                                Language language) {
    return WithReason(Fill(MessagePattern::FileError, language, {{u"path", path}}), reason,
                      language);
}

// A cause listed in the table is told in the user's language. For others the system's own words,
// held as UTF-8, are passed on untranslated.
std::u16string FileErrorReason(const FileError& error, Language language) {
    if (const FileCauseTexts* texts = TextsOf(error.cause)) {
        return std::u16string(PatternText(texts->reason, language));
    }
    return FromUtf8(error.reason);
}

std::u16string FileErrorMessage(const FileError& error, Language language) {
    return FileErrorMessage(error.path, FileErrorReason(error, language), language);
}

// An empty result means there is no advice for this cause, so a caller can test for it before
// adding a line. Otherwise the view refers to the constant message table and needs no copy to stay
// valid.
std::u16string_view FileErrorAdvice(FileCause cause, Language language) {
    if (const FileCauseTexts* texts = TextsOf(cause)) return PatternText(texts->advice, language);
    return {};
}

std::u16string RelativeFolderMessage(std::u16string_view folder, Language language) {
    return Fill(MessagePattern::RelativeFolder, language, {{u"folder", folder}});
}

// The field name is itself a pattern, looked up in the same language and then inserted. A month of
// 13 with limits 1 and 12 gives "Set Clock: the month 13 is outside 1..12. No file was written."
std::u16string ImpossibleClockMessage(const ClockValueProblem& problem, Language language) {
    return Fill(MessagePattern::ImpossibleClock, language,
                {{u"field", PatternText(ClockFieldPattern(problem.field), language)},
                 {u"value", DecimalText(problem.value)},
                 {u"min", DecimalText(problem.min)},
                 {u"max", DecimalText(problem.max)}});
}

// The value is passed as the text found in the configuration, because it may not be a number at
// all; only the default can be formatted by Hex16.
std::u16string UnusableAddendMessage(std::string_view name, std::u16string_view value,
                                     std::u16string_view location, std::uint16_t defaultValue,
                                     Language language) {
    return Fill(MessagePattern::UnusableAddend, language,
                {{u"name", AsciiText(name)},
                 {u"value", value},
                 {u"location", location},
                 {u"default", AsciiText(Hex16(defaultValue))}});
}

// One value is enough because both addends are equal, but both defaults are named since the two
// are replaced together.
std::u16string EqualAddendsMessage(std::string_view mmsName, std::string_view smtpName,
                                   std::uint16_t value, std::u16string_view location,
                                   std::uint16_t mmsDefault, std::uint16_t smtpDefault,
                                   Language language) {
    return Fill(MessagePattern::EqualAddends, language,
                {{u"mmsName", AsciiText(mmsName)},
                 {u"smtpName", AsciiText(smtpName)},
                 {u"location", location},
                 {u"value", AsciiText(Hex16(value))},
                 {u"mmsDefault", AsciiText(Hex16(mmsDefault))},
                 {u"smtpDefault", AsciiText(Hex16(smtpDefault))}});
}

std::u16string UnstorableTextMessage(std::u16string_view fieldName, char16_t character,
                                     Language language) {
    // The code point is always given: a blank-looking character is otherwise impossible to find.
    const std::u16string code = AsciiText(CodePointText(character));
    // A tab is shown by its code alone, a letter in quotation marks followed by its code. One
    // char16_t cannot hold a character beyond U+FFFF, so such a character arrives as half of a
    // surrogate pair and is also shown by code alone.
    const std::u16string shown =
        IsPrintable(character)
            ? Fill(MessagePattern::UnstorableCharacter, language,
                   {{u"character", std::u16string(1, character)}, {u"code", code}})
            : code;
    return Fill(MessagePattern::UnstorableText, language,
                {{u"field", fieldName}, {u"character", shown}});
}

// The configured check addends.

std::u16string ConfiguredAddendReadNote(std::u16string_view name, std::u16string_view location,
                                        Language language) {
    return Fill(MessagePattern::ReadConfiguredAddend, language,
                {{u"name", name}, {u"location", location}});
}

std::u16string ConfiguredAddendWrittenNote(std::u16string_view fileName,
                                           const ConfiguredAddend& addend,
                                           std::u16string_view location, Language language) {
    // The value and the standard are both written by Hex16, so the reader can compare them
    // directly.
    return Fill(MessagePattern::ConfiguredAddendWritten, language,
                {{u"file", fileName},
                 {u"value", AsciiText(Hex16(addend.value))},
                 {u"name", addend.name},
                 {u"location", location},
                 {u"standard", AsciiText(Hex16(addend.standard))}});
}

std::u16string ConfiguredAddendsText(const std::vector<ConfiguredAddend>& addends,
                                     Language language) {
    // Without addends the heading is left out too, so the caller gets an empty text rather than a
    // heading with nothing under it.
    if (addends.empty()) return {};
    std::u16string text(PatternText(MessagePattern::ConfiguredAddendsHeading, language));
    for (const ConfiguredAddend& addend : addends) {
        // The line break goes before each entry, which separates the heading from the first one
        // and leaves none at the end.
        text += u'\n';
        text += Fill(MessagePattern::ConfiguredAddendLine, language,
                     {{u"name", addend.name},
                      {u"value", AsciiText(Hex16(addend.value))},
                      {u"standard", AsciiText(Hex16(addend.standard))}});
    }
    return text;
}

// The pattern starts with a line break, so the note can be appended directly to the text of
// ReadDoneMessage. The early return keeps that break out when there are no models.
std::u16string AlsoFitsNote(std::u16string_view modelNames, Language language) {
    if (modelNames.empty()) return {};
    return Fill(MessagePattern::AlsoFitsModels, language, {{u"models", modelNames}});
}

// Builds a subject from the field and its value, then puts it into the sentence of the broken
// rule. A number 7 in field X with limits 1 and 5 gives "X 7 is outside 1..5"; a text value is
// quoted instead, and a secret one is left out, so the subject is the field name alone.
std::u16string ValueRuleBreakText(const ValueRuleBreak& b, Language language) {
    using Rule = ValueRuleBreak::Rule;
    const bool chinese = language == Language::Chinese;
    std::u16string subject = AsciiText(b.field);
    const bool quoted = b.text && !b.secret;
    if (quoted) {
        // The Chinese quotation mark already sets the value off from the field name. An unquoted
        // number gets its blank in Chinese too, or it would run into the name.
        if (!chinese) subject += u" ";
        subject += Fill(MessagePattern::Quoted, language, {{u"text", b.value}});
    } else if (!b.secret) {
        subject += u" " + b.value;
    }
    const std::u16string range = DecimalText(b.min) + u".." + DecimalText(b.max);
    auto rule = [&](MessagePattern pattern, std::initializer_list<PatternValue> values) {
        // A copy of the pattern, since the erase below changes it and the table is constant.
        std::u16string text(PatternText(pattern, language));
        // Chinese needs no blank after a closing quotation mark.
        const std::u16string_view spaced = u"{subject} ";
        // "{subject} " has 10 characters, so position 9, the blank, is removed. The Chinese
        // RuleRefused has a colon right after the placeholder, does not match and stays as it is.
        if (chinese && quoted && text.starts_with(spaced)) text.erase(spaced.size() - 1, 1);
        // Two passes, with the subject last: a value read from a file may itself contain "{min}",
        // and this way the pass that fills in the limits never sees it. The first pass must leave
        // {subject} untouched for the second.
        std::u16string filled = FillPattern(text, values);
        return FillPattern(filled, {{u"subject", subject}});
    };
    const std::u16string min = DecimalText(b.min);
    const std::u16string max = DecimalText(b.max);
    switch (b.rule) {
        case Rule::OutsideRange:
            return rule(MessagePattern::RuleOutsideRange, {{u"min", min}, {u"max", max}});
        case Rule::NoSuchOption:
            return rule(MessagePattern::RuleNoSuchOption, {{u"min", min}, {u"max", max}});
        case Rule::TooLong:
            // The count is in UTF-16 units, so a character beyond U+FFFF counts as two. Here max
            // is a length, not a limit on a number.
            return rule(MessagePattern::RuleTooLong,
                        {{u"count", DecimalText(static_cast<int>(b.value.size()))}, {u"max", max}});
        // Here min is the length that an unlocking field needs, not a limit on the locked value.
        // Fields A and B with min 4 give "is set without A or B of 4 or more characters"; the
        // blanks around "or" come from the pattern.
        case Rule::Locked: {
            std::u16string fields;
            for (const std::string& field : b.unlockedBy) {
                if (!fields.empty()) fields += PatternText(MessagePattern::Or, language);
                fields += AsciiText(field);
            }
            return rule(MessagePattern::RuleLocked, {{u"fields", fields}, {u"min", min}});
        }
        case Rule::Refused:
            break;
    }
    // The refusal's own message is fetched in the same language and quoted inside this one.
    return rule(MessagePattern::RuleRefused, {{u"message", MessageText(b.refusal, language)}});
}

// Three texts are nested: the rule sentence goes into ReadRuleBreak, and that becomes the reason
// of NothingRead. All three must get the same language, or the message would be mixed.
std::u16string RuleBreakRefusedMessage(std::u16string_view path, const ValueRuleBreak& ruleBreak,
                                       Language language) {
    return NothingRead(path,
                       Fill(MessagePattern::ReadRuleBreak, language,
                            {{u"rule", ValueRuleBreakText(ruleBreak, language)}}),
                       language);
}

// The value is passed bare, since the pattern brings the quotation marks of each language.
std::u16string ForeignValueReadMessage(std::u16string_view path, std::u16string_view value,
                                       Language language) {
    return NothingRead(path, Fill(MessagePattern::ReadForeignValue, language, {{u"value", value}}),
                       language);
}

std::u16string DisallowedValueMessage(std::u16string_view value, Language language) {
    return Fill(MessagePattern::DisallowedValue, language, {{u"value", value}});
}

std::u16string NotInFileNote(const std::vector<std::u16string>& names, Language language) {
    // An empty list must give no text at all: the pattern would otherwise add a line break and a
    // sentence that names nothing.
    if (names.empty()) return {};
    std::u16string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first, so A and B become "A, B" in English
        // and are joined by "、" in Chinese and Japanese. Names keep the caller's order, and
        // repeated ones are not removed.
        if (i > 0) list += PatternText(MessagePattern::ListSeparator, language);
        list += names[i];
    }
    return Fill(MessagePattern::NotInFile, language, {{u"names", list}});
}

}  // namespace quorvel
