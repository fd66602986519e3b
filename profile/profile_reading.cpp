/*
 * Reads a profile's TOML text into a GenerationRequest, or into the first reason to refuse it.
 * ReadProfile parses the text, then ReadTopLevel reads the model, language, TV mode and clock, and
 * ReadSections the parts; the model must come first because it selects the field tables of each
 * part. ReadSection walks such a table and hands each field to ReadField, which picks the reader
 * for its kind. One Reader goes through all of these: it holds the password source and keeps the
 * first failure, while the functions themselves return only false or nothing.
 */
#include "profile/profile_reading.hpp"

#include <toml++/toml.h>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>

#include "camera/camera_fields.hpp"
#include "camera/camera_options.hpp"
#include "camera/clock_text.hpp"
#include "camera/rule_breaks.hpp"
#include "camera/value_rules.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "catalogue/model_text.hpp"
#include "common/option_matching.hpp"
#include "common/utf.hpp"
#include "mms/mms_fields.hpp"
#include "profile/toml_parsing.hpp"
#include "smtp/smtp_fields.hpp"

namespace quorvel {

AppState GenerationRequest::App() const {
    AppState app(systemLanguage == kChinesePrcLanguageId);
    app.SelectLanguage(PositionOf(language));
    // The profile counts models from 1 and SelectModel is given one less: model 1 selects 0.
    app.SelectModel(model - 1);
    app.SetTvMode(static_cast<std::uint32_t>(tvMode));
    // The command line prints English whatever the files' language; only a Chinese interface
    // has always had its Chinese messages.
    app.SetMessagesIn(app.UsesChineseMessages() ? Language::Chinese : Language::English);
    return app;
}

namespace {

// ReadField adds this to a password's name to find its variable key; ReadSection uses it to
// recognise such a key on a setting that is no password.
constexpr std::string_view kEnvSuffix = "-env";
constexpr int kMaxTvMode = 255;  // only the low byte reaches the files

// A refusal about the setting, named as the file names it.
ProfileError About(ProfileReason reason, std::string setting = {}) {
    // Only the reason and the setting are filled here. Callers add the details their reason needs,
    // and Reader::Fail adds the source and the line.
    ProfileError error;
    error.reason = reason;
    error.setting = std::move(setting);
    return error;
}

// Keeps the first failure, with the file and line it points at.
class Reader {
  public:
    // The source name is copied, but the password source is held by reference and must outlive the
    // reader.
    Reader(std::string_view source, const PasswordSource& passwords)
        : source_(source), passwords_(passwords) {}

    // Returns false in both cases, so a reading function can record its refusal and leave in one
    // statement. A later failure never replaces the first.
    bool Fail(const toml::node* at, ProfileError error) {
        if (error_) return false;
        error.source = source_;
        // A missing key has no node to point at; callers then pass null and the error keeps its
        // default line.
        if (at != nullptr && at->source().begin.line > 0) {
            error.line = static_cast<int>(at->source().begin.line);
        }
        error_ = std::move(error);
        return false;
    }
    bool failed() const { return error_.has_value(); }
    // Call only after a failure was recorded: the optional is dereferenced without a check.
    const ProfileError& error() const { return *error_; }
    const PasswordSource& passwords() const { return passwords_; }

  private:
    std::string source_;
    const PasswordSource& passwords_;
    std::optional<ProfileError> error_;
};

// The error with the file's own characters in place of the parser's stand-ins.
ProfileError Restored(ProfileError error) {
    // The texts are rewritten in place through pointers, on the function's own copy of the error.
    // ReadProfile does this once on the way out, so the functions that build errors can copy the
    // parser's strings as they are.
    for (std::string* text :
         {&error.source, &error.setting, &error.field, &error.value, &error.name}) {
        *text = RestoredText(*text);
    }
    for (std::string& option : error.options) option = RestoredText(option);
    return error;
}

// Nothing for a node that is not a TOML integer, so 5.0 and "5" both give nothing.
std::optional<int> SmallInteger(const toml::node& node) {
    const auto* value = node.as_integer();
    if (value == nullptr) return std::nullopt;
    const std::int64_t v = value->get();
    // A number too large for int is held at the nearest limit instead of being cut to its low
    // bits. Cut, 4294967297 would become 1 and pass a range check; held, it becomes 2147483647 and
    // the range checks see a number that is still far too large.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return v < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(v);
}

// The value as the file writes it: a text in quotes, a whole number, else its TOML type.
ProfileError WithValue(ProfileError error, const toml::node& node) {
    if (const auto* s = node.as_string()) {
        error.value = "\"" + s->get() + "\"";
    } else if (const auto* i = node.as_integer()) {
        // Takes the full 64-bit number, not the one SmallInteger limits, so the message quotes
        // what the file says.
        error.value = std::to_string(i->get());
    } else {
        std::ostringstream type;
        type << node.type();
        error.value = type.str();
        // Marks that value holds a type name, not something written in the file.
        error.valueIsType = true;
    }
    return error;
}

ProfileError WithRange(ProfileError error, int min, int max) {
    error.min = min;
    error.max = max;
    return error;
}

}  // namespace

// Windows keeps its environment in UTF-16; its narrow copy is in the ANSI code page.
std::optional<std::u16string> PasswordFromEnvironment(std::string_view /*section*/,
                                                      std::string_view /*field*/,
                                                      std::string_view variable) {
    // The C functions need a terminated string, which a string_view does not promise.
    const std::string name(variable);
#if defined(_WIN32)
    const std::u16string wideName = FromUtf8(name);
    // wchar_t is 16 bits wide on Windows, which is what lets the UTF-16 text pass through these
    // casts in both directions.
    const wchar_t* value = _wgetenv(reinterpret_cast<const wchar_t*>(wideName.c_str()));
    if (value == nullptr) return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(value));
#else
    const char* value = std::getenv(name.c_str());
    // An unset variable gives nothing, while one set to an empty value gives an empty text, which
    // goes on to the field like a typed one.
    if (value == nullptr) return std::nullopt;
    return FromUtf8(value);
#endif
}

namespace {

// A password given as "<field>-env": the value of the variable it names, from the reader's
// password source.
std::optional<std::u16string> FromEnvironment(Reader& reader, const toml::node& node,
                                              const std::string& section, const std::string& field,
                                              const std::string& label) {
    // Each path that returns nothing has recorded its failure in the reader first, so ReadField
    // only has to return false.
    const auto* name = node.as_string();
    if (name == nullptr || name->get().empty()) {
        reader.Fail(&node, About(ProfileReason::EnvironmentNameExpected, label));
        return std::nullopt;
    }
    // The source is given the section and field as well as the variable's name.
    // PasswordFromEnvironment goes by the name alone, but another source may go by the setting.
    std::optional<std::u16string> value = reader.passwords()(section, field, name->get());
    if (!value) {
        ProfileError error = About(ProfileReason::EnvironmentNotSet, label);
        error.name = name->get();
        reader.Fail(&node, std::move(error));
    }
    return value;
}

template <typename Settings>
bool ReadChoice(Reader& reader, const toml::node& node, const std::string& label,
                const FieldDescription<Settings>& field, Settings& settings) {
    // The options are asked for with the settings read so far, because one choice can depend on an
    // earlier one, as operators do on their country.
    const std::vector<std::u16string> options = field.options(settings);
    // Only for the message: four options give the range 0..3.
    const int last = static_cast<int>(options.size()) - 1;
    // An integer is taken as a position counted from 0 and is never compared with the option
    // texts. setInt decides whether the position is allowed.
    if (const auto position = SmallInteger(node)) {
        if (field.setInt(settings, *position)) return true;
        return reader.Fail(
            &node, WithRange(WithValue(About(ProfileReason::NotAPosition, label), node), 0, last));
    }
    if (const auto* text = node.as_string()) {
        // A text that matches no option and one whose position setInt refuses end in the same
        // error below, which lists the options.
        const auto position = FindOption(options, FromUtf8(text->get()));
        if (position && field.setInt(settings, *position)) return true;
    }
    ProfileError error =
        WithRange(WithValue(About(ProfileReason::NotAnOption, label), node), 0, last);
    error.options = ListedOptions(options);
    error.optionCount = static_cast<int>(options.size());
    return reader.Fail(&node, std::move(error));
}

template <typename Settings>
bool ReadNumber(Reader& reader, const toml::node& node, const std::string& label,
                const FieldDescription<Settings>& field, Settings& settings) {
    // A float such as 10.0 is refused here as no whole number; a whole number that setInt refuses
    // gets the range error further down.
    const auto value = SmallInteger(node);
    if (!value) {
        return reader.Fail(&node, WithRange(About(ProfileReason::WholeNumberExpected, label),
                                            field.min, field.max));
    }
    // setInt is the judge; field.min and field.max only word the message.
    if (field.setInt(settings, *value)) return true;
    return reader.Fail(&node, WithRange(WithValue(About(ProfileReason::OutsideRange, label), node),
                                        field.min, field.max));
}

template <typename Settings>
bool ReadText(Reader& reader, const toml::node& node, const std::u16string& text,
              const std::string& label, const FieldDescription<Settings>& field,
              Settings& settings) {
    // The setter is tried first and the cause is worked out only after it refuses. A refusal that
    // is not about length is reported as the field's text rule.
    if (field.setText(settings, text)) return true;
    // The length counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // counts as two. A maxLength of 0 means that no length is reported as the cause.
    if (field.maxLength > 0 && static_cast<int>(text.size()) > field.maxLength) {
        ProfileError error = About(ProfileReason::TooManyCharacters, label);
        error.value = std::to_string(text.size());
        error.max = field.maxLength;
        return reader.Fail(&node, std::move(error));
    }
    ProfileError error = About(ProfileReason::MustBeText, label);
    error.textRule = field.textRule;
    error.max = field.maxLength;
    return reader.Fail(&node, std::move(error));
}

template <typename Settings>
bool ReadField(Reader& reader, const toml::table& section, const std::string& sectionName,
               const FieldDescription<Settings>& field, Settings& settings,
               std::set<std::string>& used) {
    // The label is what error messages call the setting, for example "[smtp] senderPassword".
    const std::string label = "[" + sectionName + "] " + field.name;
    const std::string envKey = field.name + std::string(kEnvSuffix);
    const toml::node* node = section.get(field.name);
    // Only password fields are looked up with the suffix. On other fields such a key is never
    // marked as used, and ReadSection refuses it afterwards.
    const toml::node* envNode = field.secret ? section.get(envKey) : nullptr;
    // A field the section leaves out keeps the value its settings started with.
    if (node == nullptr && envNode == nullptr) return true;
    // Marking one key is enough: when both are present, the check that follows refuses the
    // profile.
    used.insert(node != nullptr ? field.name : envKey);
    if (node != nullptr && envNode != nullptr) {
        ProfileError error = About(ProfileReason::ValueOrEnvironment, label);
        error.field = field.name;
        return reader.Fail(envNode, std::move(error));
    }
    // This judges by the settings read so far, so the field that sets the mode has to stand before
    // the fields that depend on it in the table.
    if (field.unusedBecause) {
        switch (field.unusedBecause(settings)) {
            case FieldUnused::Applies:
                break;
            case FieldUnused::TypedInAutoMode:
                // Either key may be the one given, so the error points at whichever is there.
                return reader.Fail(node ? node : envNode,
                                   About(ProfileReason::TypedInAutoMode, label));
            case FieldUnused::CarrierInManualMode:
                return reader.Fail(node ? node : envNode,
                                   About(ProfileReason::CarrierInManualMode, label));
        }
    }
    if (envNode != nullptr) {
        const auto text = FromEnvironment(reader, *envNode, sectionName, field.name, label);
        // An empty optional means FromEnvironment has already recorded why, and && then skips the
        // setter.
        return text && ReadText(reader, *envNode, *text, label, field, settings);
    }
    switch (field.kind) {
        case FieldKind::Choice:
            return ReadChoice(reader, *node, label, field, settings);
        case FieldKind::Number:
            return ReadNumber(reader, *node, label, field, settings);
        case FieldKind::Text:
            if (const auto* text = node->as_string()) {
                return ReadText(reader, *node, FromUtf8(text->get()), label, field, settings);
            }
            return reader.Fail(node, About(ProfileReason::TextExpected, label));
    }
    return true;
}

// Every field of the section in the order of the settings struct (a country before its
// operators), then a refusal of anything the section holds besides.
template <typename Settings, typename Unknown>
bool ReadSection(Reader& reader, const toml::table& section, const std::string& sectionName,
                 const std::vector<FieldDescription<Settings>>& fields, Settings& settings,
                 std::set<std::string> used, Unknown whyUnknown) {
    // used is this function's own copy. It starts with the keys the caller has dealt with, such as
    // factory, and grows as fields are found; what it lacks at the end is unknown.
    for (const auto& field : fields) {
        if (!ReadField(reader, section, sectionName, field, settings, used)) return false;
    }
    for (auto&& [key, value] : section) {
        const std::string name(key.str());
        if (used.count(name) != 0) continue;
        ProfileError why = whyUnknown(name);
        // Keys of passwords are already in used, so what is left with this suffix belongs to
        // another setting or to none. This reason replaces the one from whyUnknown. The size test
        // leaves out a key that is the bare suffix.
        if (name.size() > kEnvSuffix.size() && name.ends_with(kEnvSuffix)) {
            why = About(ProfileReason::OnlyPasswordsFromEnvironment);
        }
        why.setting = "[" + sectionName + "] " + name;
        return reader.Fail(&value, std::move(why));
    }
    return true;
}

// A setting the section cannot hold: no setting of `owner`, or one of `others` only.
ProfileError NotOf(ClassNamed owner, std::vector<ClassNamed> others = {}) {
    // The reason is chosen before others is moved into the error.
    ProfileError error =
        About(others.empty() ? ProfileReason::NoSuchSetting : ProfileReason::OtherClassSetting);
    error.owner = std::move(owner);
    error.others = std::move(others);
    return error;
}

ProfileError FolderFromOut() {
    // The three sections give this for outputFolder instead of saying that no such setting exists.
    return About(ProfileReason::FolderFromOut);
}

// The editors' typing rules hold some numbers within narrower bounds than their ranges; a
// profile that breaks them is refused rather than silently corrected, by the same
// judgement that refuses such a menu.dat read back.
bool CheckMenuRules(Reader& reader, const toml::table& section, const CameraSettings& s,
                    CameraEditorClass editor, int model) {
    // Judges the settings as a whole, so it runs after the section has been read to its end. Only
    // the first broken rule is reported.
    const auto broken = FirstRuleBreak(editor, model, s);
    if (!broken) return true;
    ProfileError error =
        About(ProfileReason::RuleBreak, "[menu] " + std::string(FieldName(broken->field)));
    error.ruleBreak = *broken;
    error.value = std::to_string(broken->value);
    if (broken->kind == RuleBreakKind::OutsideRange) {
        // A field without a range of its own is reported with 0..0.
        const NumberRange range = NumberRangeOf(broken->field).value_or(NumberRange{0, 0});
        error = WithRange(std::move(error), range.min, range.max);
    } else if (broken->kind == RuleBreakKind::PastMaximumDegrees) {
        // the degrees at which the minutes and seconds must be 0
        const bool longitude = broken->field == CameraField::LongitudeMinutes ||
                               broken->field == CameraField::LongitudeSeconds;
        error.max = longitude ? kMaxLongitude : kMaxLatitude;
    }
    // The broken field may be one the profile never names, left at its initial value. The lookup
    // then gives null and the error has no line.
    return reader.Fail(section.get(FieldName(broken->field)), std::move(error));
}

std::optional<MenuRequest> ReadMenu(Reader& reader, const toml::table& section, int model,
                                    std::u16string_view defaultWirelessPassword) {
    const CameraEditorClass editor = CameraEditorFor(model);
    // Starting from the model's initial settings means a short [menu] section changes only what it
    // names.
    MenuRequest menu{InitialSettings(model, defaultWirelessPassword)};
    std::set<std::string> used;
    // factory is read here rather than through the field table, and marked as used so that the
    // search for unknown keys does not refuse it.
    if (const toml::node* factory = section.get("factory")) {
        used.insert("factory");
        const auto* flag = factory->as_boolean();
        if (flag == nullptr) {
            reader.Fail(factory, About(ProfileReason::BooleanExpected, "[menu] factory"));
            return std::nullopt;
        }
        menu.factory = flag->get();
    }
    // Collects the other editor classes that do have the setting, so the message can tell a
    // misspelt name from one that belongs to a different model.
    auto whyUnknown = [editor](const std::string& name) -> ProfileError {
        if (name == "outputFolder") return FolderFromOut();
        std::vector<ClassNamed> others;
        for (CameraEditorClass other : CameraClassesWith(name)) others.push_back(NamedClass(other));
        return NotOf(NamedClass(editor), std::move(others));
    };
    // The rules are checked only if every field was read, since || stops at the first failure.
    if (!ReadSection(reader, section, "menu", MenuFileFieldsOf(model), menu.settings, used,
                     whyUnknown) ||
        !CheckMenuRules(reader, section, menu.settings, editor, model)) {
        return std::nullopt;
    }
    return menu;
}

std::optional<MmsSettings> ReadMms(Reader& reader, const toml::table& section, int model) {
    MmsSettings settings;
    // The error carries the model because the list of MMS fields depends on it.
    auto whyUnknown = [model](const std::string& name) -> ProfileError {
        if (name == "outputFolder") return FolderFromOut();
        ProfileError error = About(ProfileReason::NoSuchMmsSetting);
        error.model = model;
        return error;
    };
    if (!ReadSection(reader, section, "mms", MmsFieldsOf(model), settings, {}, whyUnknown)) {
        return std::nullopt;
    }
    return settings;
}

std::optional<SmtpSettings> ReadSmtp(Reader& reader, const toml::table& section, int model) {
    const SmtpEditorClass editor = SmtpEditorFor(model);
    SmtpSettings settings;
    auto whyUnknown = [editor](const std::string& name) -> ProfileError {
        if (name == "outputFolder") return FolderFromOut();
        // There are two SMTP editor classes; a name this one lacks is looked up in the other, so
        // that the error can name the class it belongs to.
        const SmtpEditorClass other = editor == SmtpEditorClass::CQuorvelKBSmtp
                                          ? SmtpEditorClass::CQuorvelKASmtp
                                          : SmtpEditorClass::CQuorvelKBSmtp;
        for (const SmtpFieldDescription& field : SmtpFieldsOf(other)) {
            if (field.name == name) {
                return NotOf(NamedClass(editor), {NamedClass(other)});
            }
        }
        return NotOf(NamedClass(editor));
    };
    if (!ReadSection(reader, section, "smtp", SmtpFieldsOf(editor), settings, {}, whyUnknown)) {
        return std::nullopt;
    }
    return settings;
}

std::optional<int> ReadModel(Reader& reader, const toml::table& root) {
    const toml::node* node = root.get("model");
    if (node == nullptr) {
        // There is no node to point at, so this error names the setting without a line.
        reader.Fail(nullptr, About(ProfileReason::ModelMissing, "model"));
        return std::nullopt;
    }
    // An integer that is no valid index falls through to the last refusal, which quotes it. A text
    // goes on to be compared with the list entries of models 1 to kModelCount.
    if (const auto index = SmallInteger(*node); index && IsValidModelIndex(*index)) return index;
    if (const auto* name = node->as_string()) {
        for (int model = 1; model <= kModelCount; ++model) {
            if (SameName(ModelOf(model).listEntry, FromUtf8(name->get()))) return model;
        }
    }
    reader.Fail(node, WithValue(About(ProfileReason::NoModel, "model"), *node));
    return std::nullopt;
}

std::optional<Language> ReadLanguage(Reader& reader, const toml::table& root) {
    const toml::node* node = root.get("language");
    // The language may be left out; one that is given but not recognised is refused instead of
    // falling back to English.
    if (node == nullptr) return Language::English;
    if (const auto number = SmallInteger(*node); number && IsLanguageNumber(*number)) {
        return LanguageOfNumber(*number);
    }
    if (const auto* name = node->as_string()) {
        const std::u16string text = FromUtf8(name->get());
        for (const Language language : kAllLanguages) {
            const LanguageRow& row = LanguageOf(language);
            // A name matches by either column of the language table.
            if (SameName(row.listEntry, text) || SameName(row.language, text)) return language;
        }
        if (text == u"中文") return Language::Chinese;
    }
    reader.Fail(node, WithValue(About(ProfileReason::NoLanguage, "language"), *node));
    return std::nullopt;
}

std::optional<int> ReadBoundedInteger(Reader& reader, const toml::table& root, const char* key,
                                      int fallback, int min, int max) {
    const toml::node* node = root.get(key);
    // The fallback is returned without being checked against min and max, so callers must pass one
    // that lies between them.
    if (node == nullptr) return fallback;
    const auto value = SmallInteger(*node);
    // A number limited by SmallInteger still fails here: 5000000000 arrives as 2147483647, above
    // both 255 and 65535. A value of another type is reported as outside the range too, with its
    // type in place of a number.
    if (value && *value >= min && *value <= max) return value;
    reader.Fail(node,
                WithRange(WithValue(About(ProfileReason::OutsideRange, key), *node), min, max));
    return std::nullopt;
}

// "now", "2014-05-07 10:20:30" or a TOML local date-time.
bool ReadClock(Reader& reader, const toml::table& root, GenerationRequest& request) {
    const toml::node* node = root.get("clock");
    // A missing clock and "now" both leave request.clock empty, and StageRequestedFiles then takes
    // the time at the moment of generating.
    if (node == nullptr) return true;
    std::optional<CapturedClock> clock;
    if (const auto* text = node->as_string()) {
        if (SameName(FromUtf8(text->get()), u"now")) return true;
        clock = ParseClockText(text->get());
    } else if (const auto* moment = node->as_date_time(); moment && !moment->get().offset) {
        // A date-time with an offset does not get here: it leaves clock empty and is refused as a
        // wrong format. The fields go in from the second up, so 2014-05-07 10:20:30 becomes {30,
        // 20, 10, 7, 5, 2014}.
        const toml::date_time& t = moment->get();
        clock = CapturedClock{t.time.second, t.time.minute, t.time.hour,
                              t.date.day,    t.date.month,  t.date.year};
    }
    if (!clock) {
        return reader.Fail(node, About(ProfileReason::ClockFormat, "clock"));
    }
    // The form is right by now; this refuses moments outside the camera's limits and names the
    // field at fault with its range.
    if (const auto problem = CameraClockProblemOf(*clock)) {
        ProfileError error =
            WithRange(About(ProfileReason::ClockOutside, "clock"), problem->min, problem->max);
        error.clockField = problem->field;
        error.value = std::to_string(problem->value);
        return reader.Fail(node, std::move(error));
    }
    request.clock = clock;
    return true;
}

// Null means either that the section is missing, which is allowed, or that the key holds something
// else, which has been recorded as a failure. The caller has to ask the reader which it was.
const toml::table* SectionOf(Reader& reader, const toml::table& root, const char* name) {
    const toml::node* node = root.get(name);
    if (node == nullptr) return nullptr;
    if (!node->is_table()) reader.Fail(node, About(ProfileReason::NotASection, name));
    return node->as_table();
}

bool ReadSections(Reader& reader, const toml::table& root, GenerationRequest& request,
                  std::u16string_view defaultWirelessPassword) {
    const toml::table* menu = SectionOf(reader, root, "menu");
    const toml::table* mms = SectionOf(reader, root, "mms");
    const toml::table* smtp = SectionOf(reader, root, "smtp");
    // Without this test a key such as mms = 1 would count as a missing section.
    if (reader.failed()) return false;
    if (menu == nullptr && mms == nullptr && smtp == nullptr) {
        return reader.Fail(nullptr, About(ProfileReason::NothingToGenerate));
    }
    const int model = request.model;
    // Both availability checks come before the first section is read, so a part the model does not
    // have is reported ahead of mistakes inside [menu].
    if (mms != nullptr && !IsMmsAvailable(model)) {
        ProfileError error = About(ProfileReason::NoMmsSettings, "[mms]");
        error.model = model;
        return reader.Fail(mms, std::move(error));
    }
    if (smtp != nullptr && !IsSmtpAvailable(model)) {
        ProfileError error = About(ProfileReason::NoSmtpSettings, "[smtp]");
        error.model = model;
        return reader.Fail(smtp, std::move(error));
    }
    if (menu != nullptr) request.menu = ReadMenu(reader, *menu, model, defaultWirelessPassword);
    // After a failure the remaining sections are skipped; the reader would drop their errors in
    // any case.
    if (mms != nullptr && !reader.failed()) request.mms = ReadMms(reader, *mms, model);
    if (smtp != nullptr && !reader.failed()) request.smtp = ReadSmtp(reader, *smtp, model);
    return !reader.failed();
}

bool ReadTopLevel(Reader& reader, const toml::table& root, GenerationRequest& request) {
    // Unknown keys are refused before anything is read. Otherwise a misspelt optional key would go
    // unnoticed and its default would be used.
    for (auto&& [key, value] : root) {
        if (std::find(std::begin(kProfileKeys), std::end(kProfileKeys), key.str()) ==
            std::end(kProfileKeys)) {
            return reader.Fail(&value,
                               About(ProfileReason::UnknownTopLevel, std::string(key.str())));
        }
    }
    const auto model = ReadModel(reader, root);
    // Each value is read only if the one before it succeeded, so an empty tvMode at the end stands
    // for a failure at any step. The request is filled only when all four are there.
    const auto language = model ? ReadLanguage(reader, root) : std::nullopt;
    const auto system = language ? ReadBoundedInteger(reader, root, "system-language",
                                                      kDefaultSystemLanguage, 0, 0xFFFF)
                                 : std::nullopt;
    const auto tvMode =
        system ? ReadBoundedInteger(reader, root, "tv-mode", 0, 0, kMaxTvMode) : std::nullopt;
    if (!tvMode) return false;
    request.model = *model;
    request.language = *language;
    // The bound 0xFFFF given above keeps the number within 16 bits, so the cast loses nothing.
    request.systemLanguage = static_cast<std::uint16_t>(*system);
    request.tvMode = *tvMode;
    return ReadClock(reader, root, request);
}

}  // namespace

Outcome<GenerationRequest, ProfileError> ReadProfile(std::string_view text,
                                                     std::string_view sourceName,
                                                     std::u16string_view defaultWirelessPassword,
                                                     const PasswordSource& passwords) {
    Reader reader(sourceName, passwords);
    Outcome<toml::table, TomlSyntaxError> parsed = ParseToml(text);
    if (!parsed) {
        // A text that does not parse has no nodes, so this error is built without the reader. It
        // takes its line from the parser and carries the whole syntax error along.
        ProfileError error = About(ProfileReason::NotToml);
        error.source = std::string(sourceName);
        error.line = parsed.failure().line;
        error.syntax = parsed.failure();
        return Failed{std::move(error)};
    }
    const toml::table root = std::move(parsed).value();
    GenerationRequest request;
    // The top level must be read first, because ReadSections takes the model from the request.
    if (!ReadTopLevel(reader, root, request) ||
        !ReadSections(reader, root, request, defaultWirelessPassword)) {
        // Both functions return false only after a failure was recorded, so there is an error to
        // read here.
        return Failed{Restored(reader.error())};
    }
    return request;
}

}  // namespace quorvel
