#pragma once
// The parts the formatted messages are built from, and their lookup. Only the formatting in
// common/message_*.cpp and the table tests read them.

#include <string_view>

#include "common/language.hpp"
#include "common/messages.hpp"

namespace quorvel {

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

std::u16string_view PatternText(MessagePattern pattern, Language language);

}  // namespace quorvel
