// Messages built from a text with values filled in.

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/messages.hpp"

namespace quorvel {
namespace {

std::u16string DecimalText(int value) {
    std::u16string text;
    for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
    return text;
}

// Replaces each "%d" of the pattern, left to right, with the next value.
std::u16string FillNumbers(std::u16string_view pattern, std::initializer_list<int> values) {
    std::u16string text;
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u'd' &&
            next != values.end()) {
            text += DecimalText(*next++);
            ++i;
        } else {
            text.push_back(pattern[i]);
        }
    }
    return text;
}

std::u16string CodePointText(char16_t character) {
    constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string text = u"U+";
    for (int shift = 12; shift >= 0; shift -= 4) text.push_back(kHex[(character >> shift) & 0xF]);
    return text;
}

// Control characters and halves of a surrogate pair show nothing legible on their own.
bool IsPrintable(char16_t character) {
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return false;
    return character < 0xD800 || character > 0xDFFF;
}

std::u16string HexText(std::uint16_t value) {
    constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string text = u"0x";
    for (int shift = 12; shift >= 0; shift -= 4) text.push_back(kHex[(value >> shift) & 0xF]);
    return text;
}

std::u16string AsciiText(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

struct ClockFieldName {
    ClockField field;
    std::u16string_view english;
    std::u16string_view chinese;
};

constexpr ClockFieldName kClockFieldNames[] = {
    {ClockField::Month, u"month", u"月份"}, {ClockField::Day, u"day", u"日期"},
    {ClockField::Hour, u"hour", u"小时"},   {ClockField::Minute, u"minute", u"分钟"},
    {ClockField::Second, u"second", u"秒"},
};

std::u16string_view ClockFieldText(ClockField field, bool chinese) {
    for (const ClockFieldName& name : kClockFieldNames) {
        if (name.field == field) return chinese ? name.chinese : name.english;
    }
    return {};
}

struct RefusalRow {
    ReadRefusal refusal;
    std::u16string_view english;
    std::u16string_view chinese;
};

// clang-format off
constexpr RefusalRow kRefusals[] = {
    {ReadRefusal::Unreadable,    u"the file cannot be read",                                 u"无法读取该文件"},
    {ReadRefusal::WrongLength,   u"the file is damaged (wrong length)",                      u"文件已损坏（长度不对）"},
    {ReadRefusal::NoLineEnd,     u"the file is damaged (a record lacks its line end)",       u"文件已损坏（记录缺少行尾）"},
    {ReadRefusal::CheckMismatch, u"the file is damaged (its check value does not match)",    u"文件已损坏（校验值不符）"},
    {ReadRefusal::ForeignFile,   u"the file was written for another camera model",           u"该文件是为其他相机型号生成的"},
    {ReadRefusal::FactoryRecord, u"the file holds the factory settings record, which carries no settings",
                                 u"该文件是出厂设置文件，不含任何设置"},
};
// clang-format on

// The start of every refused Read: "Nothing was read from <path>".
std::u16string NothingReadFrom(std::u16string_view path, bool chinese) {
    std::u16string text = chinese ? u"未读取任何设置：" : u"Nothing was read from ";
    text += path;
    return text;
}

}  // namespace

std::u16string ReadRefusedMessage(std::u16string_view path, ReadRefusal refusal,
                                  std::u16string_view systemReason, bool chinese) {
    const RefusalRow* row = &kRefusals[0];
    for (const RefusalRow& r : kRefusals) {
        if (r.refusal == refusal) row = &r;
    }
    std::u16string text = NothingReadFrom(path, chinese);
    text += chinese ? u"：" : u": ";
    text += chinese ? row->chinese : row->english;
    if (refusal == ReadRefusal::Unreadable && !systemReason.empty()) {
        text += chinese ? u"（" : u" (";
        text += systemReason;
        text += chinese ? u"）" : u")";
    }
    return text;
}

std::u16string ReadDoneMessage(std::u16string_view path, bool chinese) {
    std::u16string text = chinese ? u"已读取设置：" : u"The settings were read from ";
    text += path;
    text += chinese ? u"" : u".";
    return text;
}

std::u16string RangeMessage(int min, int max, bool chinese) {
    return FillNumbers(
        chinese ? u"请输入一个介于%d和%d之间的值!" : u"Please enter an integer between %d and %d!",
        {min, max});
}

std::u16string DigitLimitMessage(int digits, bool chinese) {
    return FillNumbers(
        chinese ? u"最大允许手机号码位数 %d!" : u"The max allowable number of digits phone %d!",
        {digits});
}

std::u16string FileErrorMessage(std::u16string_view path, std::u16string_view reason,
                                bool chinese) {
    std::u16string text = chinese ? u"文件操作失败：" : u"File operation failed: ";
    text += path;
    if (!reason.empty()) {
        text += chinese ? u"（" : u" (";
        text += reason;
        text += chinese ? u"）" : u")";
    }
    return text;
}

std::u16string RelativeFolderMessage(std::u16string_view folder, bool chinese) {
    std::u16string text = chinese ? u"输出文件夹“" : u"The output folder \"";
    text += folder;
    text += chinese ? u"”不是完整路径。请选择文件夹或输入其完整路径。"
                    : u"\" is not a full path. Please choose a folder or type its full path.";
    return text;
}

std::u16string ImpossibleClockMessage(const ClockValueProblem& problem, bool chinese) {
    const std::u16string field(ClockFieldText(problem.field, chinese));
    if (chinese) {
        return FillNumbers(u"设置时间：" + field + u" %d 超出 %d..%d 的范围，未生成文件。",
                           {problem.value, problem.min, problem.max});
    }
    return FillNumbers(u"Set Clock: the " + field + u" %d is outside %d..%d. No file was written.",
                       {problem.value, problem.min, problem.max});
}

std::u16string UnusableAddendMessage(std::string_view name, std::u16string_view value,
                                     std::u16string_view location, std::uint16_t defaultValue,
                                     bool chinese) {
    std::u16string text = chinese ? u"配置值 " : u"The configuration value ";
    text += AsciiText(name);
    text += chinese ? u" = “" : u" = \"";
    text += value;
    text += chinese ? u"”（保存在 " : u"\" (stored in ";
    text += location;
    text += chinese ? u"）不是 0..65535 之间的十进制数或 0x 十六进制数；使用内置值 "
                    : u") is not a decimal or 0x hexadecimal number 0..65535; the built-in value ";
    text += HexText(defaultValue);
    text += chinese ? u"。" : u" is used.";
    return text;
}

std::u16string EqualAddendsMessage(std::string_view mmsName, std::string_view smtpName,
                                   std::uint16_t value, std::u16string_view location,
                                   std::uint16_t mmsDefault, std::uint16_t smtpDefault,
                                   bool chinese) {
    std::u16string text = chinese ? u"配置值 " : u"The configuration values ";
    text += AsciiText(mmsName);
    text += chinese ? u" 与 " : u" and ";
    text += AsciiText(smtpName);
    text += chinese ? u"（保存在 " : u" (stored in ";
    text += location;
    text += chinese ? u"）都是 " : u") are both ";
    text += HexText(value);
    text += chinese ? u"，但二者必须不同；使用内置值 "
                    : u", but they must differ; the built-in values ";
    text += HexText(mmsDefault);
    text += chinese ? u" 和 " : u" and ";
    text += HexText(smtpDefault);
    text += chinese ? u"。" : u" are used.";
    return text;
}

std::u16string UnstorableTextMessage(std::u16string_view fieldName, char16_t character,
                                     bool chinese) {
    // The code point is always given: a blank-looking character is otherwise impossible to find.
    std::u16string shown;
    if (IsPrintable(character)) {
        shown = chinese ? u"“" : u"\"";
        shown.push_back(character);
        shown += chinese ? u"”（" : u"\" (";
        shown += CodePointText(character);
        shown += chinese ? u"）" : u")";
    } else {
        shown = CodePointText(character);
    }
    std::u16string text(fieldName);
    text += chinese ? u"包含无法保存到相机文件中的字符："
                    : u" contains a character that cannot be stored in the camera file: ";
    text += shown;
    return text;
}

// Read of a messaging file: another addend, or a value its editor does not make.

std::u16string OtherAddendRefusedMessage(std::u16string_view path, std::uint16_t carried,
                                         std::uint16_t configured,
                                         std::u16string_view configurationValue, bool chinese) {
    const std::u16string setting = std::u16string(configurationValue) + u"=" + HexText(carried);
    std::u16string text = NothingReadFrom(path, chinese);
    if (chinese) {
        return text + u"：文件已损坏，或其校验值使用加数 " + HexText(carried) +
               u" 生成，而不是程序设置的 " + HexText(configured) +
               u"。如果该文件由其他程序生成且相机接受它，请在程序配置中设置 " + setting +
               u"，然后重新读取。";
    }
    return text + u": the file is damaged, or its check value was made with the addend " +
           HexText(carried) + u" instead of the configured " + HexText(configured) +
           u". If another program wrote it and your camera accepts it, set " + setting +
           u" in the program configuration and read the file again.";
}

std::u16string ValueRuleBreakText(const ValueRuleBreak& b, bool chinese) {
    using Rule = ValueRuleBreak::Rule;
    std::u16string text = AsciiText(b.field);
    const bool quoted = b.text && !b.secret;
    if (quoted) {
        text += chinese ? u"“" : u" \"";
        text += b.value;
        text += chinese ? u"”" : u"\"";
    } else if (!b.secret) {
        text += u" " + b.value;
    }
    // Chinese needs no blank after a closing quotation mark.
    const std::u16string then = text + (chinese && quoted ? u"" : u" ");
    const std::u16string range = DecimalText(b.min) + u".." + DecimalText(b.max);
    switch (b.rule) {
        case Rule::OutsideRange:
            return then + (chinese ? u"超出 " + range + u" 的范围" : u"is outside " + range);
        case Rule::NoSuchOption:
            return then + (chinese ? u"不在其列表中（" + range + u"）"
                                   : u"is no entry of its list (" + range + u")");
        case Rule::TooLong:
            return then + FillNumbers(chinese ? u"有 %d 个字符，超过 %d 个"
                                              : u"has %d characters, more than %d",
                                      {static_cast<int>(b.value.size()), b.max});
        case Rule::Locked: {
            std::u16string fields;
            for (const std::string& field : b.unlockedBy) {
                if (!fields.empty()) fields += chinese ? u" 或 " : u" or ";
                fields += AsciiText(field);
            }
            return then + (chinese
                               ? u"已设置，但 " + fields + FillNumbers(u" 不足 %d 个字符", {b.min})
                               : u"is set without " + fields +
                                     FillNumbers(u" of %d or more characters", {b.min}));
        }
        case Rule::Refused:
            break;
    }
    return text + (chinese ? u"：生成时被拒绝（“" : u": Generate refuses it (\"") +
           std::u16string(MessageText(b.refusal, chinese)) + (chinese ? u"”）" : u"\")");
}

std::u16string RuleBreakRefusedMessage(std::u16string_view path, const ValueRuleBreak& ruleBreak,
                                       bool chinese) {
    std::u16string text = NothingReadFrom(path, chinese);
    text += chinese ? u"：该文件由其他程序或为其他相机型号生成："
                    : u": the file was written by another program or for another camera model: ";
    return text + ValueRuleBreakText(ruleBreak, chinese);
}

std::u16string ForeignValueReadMessage(std::u16string_view path, std::u16string_view value,
                                       bool chinese) {
    std::u16string text = NothingReadFrom(path, chinese);
    text += chinese ? u"：该文件不是本编辑器生成的（其中的“"
                    : u": the file was not written by this editor (it holds \"";
    text += value;
    text += chinese ? u"”是本编辑器不允许的值）" : u"\", which the editor does not allow)";
    return text;
}

std::u16string DisallowedValueMessage(std::u16string_view value, bool chinese) {
    std::u16string text = chinese ? u"“" : u"\"";
    text += value;
    text += chinese ? u"”是本编辑器不允许的值，未生成文件。"
                    : u"\" is a value the editor does not allow. No file was written.";
    return text;
}

std::u16string NotInFileNote(const std::vector<std::u16string>& names, bool chinese) {
    if (names.empty()) return {};
    std::u16string text =
        chinese ? u"\n文件中没有，保持当前显示：" : u"\nNot in the file, kept as shown: ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += chinese ? u"、" : u", ";
        text += names[i];
    }
    text += chinese ? u"。" : u".";
    return text;
}

}  // namespace quorvel
