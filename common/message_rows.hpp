#pragma once
// Storage of the message tables: one row per message or pattern, its texts in language
// order. Only the lookups in common/message_*.cpp and the table tests read these rows.

#include <span>

#include "common/message_language.hpp"
#include "common/messages.hpp"

namespace quorvel {

struct MessageRow {
    Message message;
    LanguageTexts texts;
};

// The parts the formatted messages are built from ("{name}" marks a value filled in).
enum class MessagePattern {
    NothingRead,  // every refused Read starts so; {reason} is one of the Read* below
    ReadUnreadable,
    ReadWrongLength,
    ReadNoLineEnd,
    ReadCheckMismatch,
    ReadForeignFile,
    ReadFactoryRecord,
    ReadRuleBreak,
    ReadForeignValue,
    ReadDone,
    NotInFile,
    ListSeparator,
    Or,
    Parenthesised,
    Quoted,
    Range,
    DigitLimit,
    FileError,
    RelativeFolder,
    ImpossibleClock,
    ClockMonth,
    ClockDay,
    ClockHour,
    ClockMinute,
    ClockSecond,
    UnusableAddend,
    EqualAddends,
    UnstorableText,
    UnstorableCharacter,
    RuleOutsideRange,
    RuleNoSuchOption,
    RuleTooLong,
    RuleLocked,
    RuleRefused,
    DisallowedValue,
    FileCauseWriteProtected,
    FileCauseFull,
    FileCauseNoRights,
    FileCauseNotFound,
    FileAdviceWriteProtected,
    FileAdviceFull,
    FileAdviceNoRights,
    FileAdviceNotFound,
    ReadConfiguredAddend,
    ConfiguredAddendWritten,
    ConfiguredAddendsHeading,
    ConfiguredAddendLine,
    AlsoFitsModels,
    NamedField,
    DigitLimitInternational,
};

struct PatternRow {
    MessagePattern pattern;
    LanguageTexts texts;
};

std::span<const MessageRow> MessageRows();
// The explanations under a message that names only a field or a code.
std::span<const MessageRow> MessageDetailRows();
// The explanations that differ where the model sends SMS only.
std::span<const MessageRow> SmsOnlyDetailRows();
std::span<const PatternRow> MessagePatternRows();

std::u16string_view PatternText(MessagePattern pattern, MessageLanguage language);

}  // namespace quorvel
