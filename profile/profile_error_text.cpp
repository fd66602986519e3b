/*
 * Words a profile error for the user in a chosen language, or as a single diagnostic in English. A
 * syntax error carries its own position and description and is handled first. Any other error
 * becomes its place in the profile followed by a phrase: Wording maps the reason to a pattern, and
 * Fill supplies the values for its placeholders from the same error.
 */
#include "profile/profile_error_text.hpp"

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "common/language.hpp"
#include "common/message_patterns.hpp"
#include "common/text_pattern.hpp"
#include "common/utf.hpp"
#include "profile/profile_texts.hpp"
#include "texts/profile_error_keys.hpp"

namespace quorvel {

namespace {

using R = ProfileReason;

// Built for one error and one language. The helpers for values run on every Fill, whatever the
// reason, so each must cope with error fields that the reason left at their defaults.
class Wording {
  public:
    Wording(const ProfileError& error, Language language) : error_(error), language_(language) {}

    std::u16string Reason() const {
        // The switch has no default, so a compiler can warn when a new reason is added without a
        // case. A value outside the enum falls through to the empty text below.
        switch (error_.reason) {
            case R::NotToml:
                // A syntax error has no phrase here, because ProfileErrorText words error.syntax
                // before it builds a Wording.
                return {};
            case R::UnknownTopLevel:
                return Fill(ProfileErrorPhrase::UnknownTopLevel);
            case R::ModelMissing:
                return Fill(ProfileErrorPhrase::ModelMissing);
            case R::NoModel:
                return Fill(ProfileErrorPhrase::NoModel);
            case R::NoLanguage:
                return Fill(ProfileErrorPhrase::NoLanguage);
            case R::OutsideRange:
                return Fill(ProfileErrorPhrase::OutsideRange);
            case R::ClockFormat:
                return Fill(ProfileErrorPhrase::ClockFormat);
            case R::ClockOutside:
                return Fill(ProfileErrorPhrase::ClockOutside);
            case R::NotASection:
                return Fill(ProfileErrorPhrase::NotASection);
            case R::NothingToGenerate:
                return Fill(ProfileErrorPhrase::NothingToGenerate);
            case R::NoMmsSettings:
                return Fill(ProfileErrorPhrase::NoMmsSettings);
            case R::NoSmtpSettings:
                return Fill(ProfileErrorPhrase::NoSmtpSettings);
            case R::BooleanExpected:
                return Fill(ProfileErrorPhrase::BooleanExpected);
            case R::FolderFromOut:
                return Fill(ProfileErrorPhrase::FolderFromOut);
            case R::NoSuchSetting:
                return Fill(ProfileErrorPhrase::NoSuchSetting);
            case R::NoSuchMmsSetting:
                return Fill(ProfileErrorPhrase::NoSuchMmsSetting);
            case R::OtherClassSetting:
                return Fill(ProfileErrorPhrase::OtherClassSetting);
            case R::OnlyPasswordsFromEnvironment:
                return Fill(ProfileErrorPhrase::OnlyPasswordsFromEnvironment);
            case R::ValueOrEnvironment:
                return Fill(ProfileErrorPhrase::ValueOrEnvironment);
            case R::TypedInAutoMode:
                return Fill(ProfileErrorPhrase::TypedInAutoMode);
            case R::CarrierInManualMode:
                return Fill(ProfileErrorPhrase::CarrierInManualMode);
            case R::EnvironmentNameExpected:
                return Fill(ProfileErrorPhrase::EnvironmentNameExpected);
            case R::EnvironmentNotSet:
                return Fill(ProfileErrorPhrase::EnvironmentNotSet);
            case R::NotAPosition:
                return Fill(ProfileErrorPhrase::NotAPosition);
            case R::NotAnOption:
                return Fill(ProfileErrorPhrase::NotAnOption);
            case R::WholeNumberExpected:
                return Fill(ProfileErrorPhrase::WholeNumberExpected);
            case R::TooManyCharacters:
                return Fill(ProfileErrorPhrase::TooManyCharacters);
            case R::MustBeText:
                // Two reasons choose their phrase in a second step: this one by the text rule that
                // was broken, RuleBreak by the kind of break.
                return Fill(TextRuleText(error_.textRule));
            case R::TextExpected:
                return Fill(ProfileErrorPhrase::TextExpected);
            case R::RuleBreak:
                return Fill(RuleBreakKindText(error_.ruleBreak.kind));
        }
        return {};
    }

  private:
    std::u16string_view Text(ProfileErrorPhrase key) const {
        return texts::TextAt(texts::KeyOf(key), language_);
    }

    static std::u16string Number(int value) { return FromUtf8(std::to_string(value)); }

    static ProfileErrorPhrase TextRuleText(TextRule rule) {
        switch (rule) {
            case TextRule::AnyText:
                // AnyText shares the general phrase after the switch, which also serves as the
                // fallback for a value outside the enum.
                break;
            case TextRule::SerialCharacters:
                return ProfileErrorPhrase::MustBeSerial;
            case TextRule::DigitsOnly:
                return ProfileErrorPhrase::MustBeDigits;
        }
        return ProfileErrorPhrase::MustBeText;
    }

    static ProfileErrorPhrase RuleBreakKindText(RuleBreakKind kind) {
        switch (kind) {
            case RuleBreakKind::OutsideRange:
                // A range break uses the same phrase as the reason OutsideRange, so both read
                // alike to the user.
                break;
            case RuleBreakKind::OutsideList:
                return ProfileErrorPhrase::RuleOutsideList;
            case RuleBreakKind::ZeroMinutes:
                return ProfileErrorPhrase::RuleZeroMinutes;
            case RuleBreakKind::PastMaximumDegrees:
                return ProfileErrorPhrase::RulePastMaximumDegrees;
        }
        return ProfileErrorPhrase::OutsideRange;
    }

    // The setting as the file names it; a serial character is named by its place.
    std::u16string Setting() const {
        const std::u16string setting = FromUtf8(error_.setting);
        // The field is looked at only for a RuleBreak; with other reasons ruleBreak does not
        // describe the error.
        if (error_.reason != R::RuleBreak ||
            error_.ruleBreak.field != CameraField::SerialCharacters) {
            return setting;
        }
        // The element counts from 0 and the user from 1, so element 0 is shown as character 1.
        return FillPattern(
            Text(ProfileErrorPhrase::SerialCharacter),
            {{u"setting", setting}, {u"number", Number(error_.ruleBreak.element + 1)}});
    }

    // When valueIsType is set, value holds the name of a type rather than what the profile
    // contains, and the ValueOfType pattern marks it as such.
    std::u16string Value() const {
        if (!error_.valueIsType) return FromUtf8(error_.value);
        return FillPattern(Text(ProfileErrorPhrase::ValueOfType),
                           {{u"type", FromUtf8(error_.value)}});
    }

    std::u16string ClockPart() const {
        // An absent clockField stands for the year, which has no case in the switch below. Errors
        // unrelated to the clock also take this path, since Fill asks for the part each time.
        if (!error_.clockField) return std::u16string(Text(ProfileErrorPhrase::ClockYear));
        const Language language = language_;
        switch (*error_.clockField) {
            case ClockField::Month:
                return std::u16string(PatternText(MessagePattern::ClockMonth, language));
            case ClockField::Day:
                return std::u16string(PatternText(MessagePattern::ClockDay, language));
            case ClockField::Hour:
                return std::u16string(PatternText(MessagePattern::ClockHour, language));
            case ClockField::Minute:
                return std::u16string(PatternText(MessagePattern::ClockMinute, language));
            case ClockField::Second:
                return std::u16string(PatternText(MessagePattern::ClockSecond, language));
        }
        return {};
    }

    std::u16string Model(int model) const {
        // Fill calls this for errors that concern no model too, so an invalid index must give an
        // empty text before ModelOf is reached.
        if (!IsValidModelIndex(model)) return {};
        return FillPattern(Text(ProfileErrorPhrase::Model),
                           {{u"number", Number(model)}, {u"name", ModelOf(model).listEntry}});
    }

    // Models 2, 4 and 7 become "2, 4, 7" with the plural pattern; exactly one model takes the
    // singular. An empty list, as an error without an owner may have, also goes through the
    // plural.
    std::u16string Class(const ClassNamed& named) const {
        std::u16string models;
        for (int model : named.models) {
            if (!models.empty()) models += u", ";
            models += Number(model);
        }
        return FillPattern(Text(named.models.size() == 1 ? ProfileErrorPhrase::ClassOfModel
                                                         : ProfileErrorPhrase::ClassOfModels),
                           {{u"class", FromUtf8(named.name)}, {u"models", models}});
    }

    std::u16string Others() const {
        std::u16string list;
        for (const ClassNamed& other : error_.others) {
            // Joins from the left through the And pattern, so the joining word follows the
            // language. For classes A, B and C the first round gives A, the second And(A, B), the
            // third And(And(A, B), C). With no other classes the text is empty.
            list = list.empty() ? Class(other)
                                : FillPattern(Text(ProfileErrorPhrase::And),
                                              {{u"first", list}, {u"second", Class(other)}});
        }
        return list;
    }

    std::u16string Options() const {
        std::u16string list;
        for (const std::string& option : error_.options) {
            if (!list.empty()) list += u", ";
            list += FromUtf8(option);
        }
        // The error may carry fewer options than exist. With 3 options listed and an optionCount
        // of 40, the MoreOptions pattern receives those three and the full count 40, not the 37
        // left over. When the list is complete it stands alone.
        if (error_.optionCount <= static_cast<int>(error_.options.size())) return list;
        return FillPattern(Text(ProfileErrorPhrase::MoreOptions),
                           {{u"options", list}, {u"count", Number(error_.optionCount)}});
    }

    // One set of values serves all phrases, so a pattern can name whichever placeholders it needs.
    // Some values go by two names: {max} and {degrees} are the same number, and {count} is the raw
    // value without the type wording of {value}. The {count} in Options is unrelated, as it
    // belongs to a separate pattern. A new placeholder in a phrase has to be added here as well.
    std::u16string Fill(ProfileErrorPhrase key) const {
        const std::u16string field = FromUtf8(error_.field);
        return FillPattern(Text(key), {{u"setting", Setting()},
                                       {u"value", Value()},
                                       {u"min", Number(error_.min)},
                                       {u"max", Number(error_.max)},
                                       {u"part", ClockPart()},
                                       {u"model", Model(error_.model)},
                                       {u"class", Class(error_.owner)},
                                       {u"classes", Others()},
                                       {u"field", field},
                                       {u"variable", FromUtf8(error_.name)},
                                       {u"options", Options()},
                                       {u"count", FromUtf8(error_.value)},
                                       {u"degrees", Number(error_.max)}});
    }

    // Borrowed, not copied: the error has to outlive this object. ProfileErrorText keeps to that
    // by using a temporary within one expression.
    const ProfileError& error_;
    Language language_;
};

// "kb2.toml:12: ", or "kb2.toml: " where the reason has no one place.
std::u16string Place(const ProfileError& error) {
    std::string place = error.source;
    // Lines count from 1 here, so 0 or less means no line is known and just the source is shown.
    if (error.line > 0) place += ":" + std::to_string(error.line);
    return FromUtf8(place + ": ");
}

}  // namespace

std::u16string ProfileErrorText(const ProfileError& error, Language language) {
    if (error.syntax) {
        const TomlSyntaxError& syntax = *error.syntax;
        // Line and column go into the translated heading, while the description follows on its own
        // line exactly as the error carries it, in whatever language that is.
        return ProfileMessage(ProfileText::TomlSyntax, language,
                              FromUtf8(std::to_string(syntax.line)),
                              FromUtf8(std::to_string(syntax.column))) +
               u"\n" + FromUtf8(syntax.description);
    }
    return Place(error) + Wording(error, language).Reason();
}

// A syntax error takes the form source:line:column: description, such as "kb2.toml:12:5: " and the
// description, with no translated heading or line break added. Other errors reuse the English text
// of ProfileErrorText, which already starts with the source and, if known, the line.
std::string ProfileErrorLine(const ProfileError& error) {
    if (error.syntax) {
        const TomlSyntaxError& syntax = *error.syntax;
        return error.source + ":" + std::to_string(syntax.line) + ":" +
               std::to_string(syntax.column) + ": " + syntax.description;
    }
    return ToUtf8(ProfileErrorText(error, Language::English));
}

}  // namespace quorvel
