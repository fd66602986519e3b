#include "profile/profile_merging.hpp"

#include <algorithm>
#include <set>
#include <sstream>

#include "camera/camera_fields.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/option_matching.hpp"
#include "common/utf.hpp"
#include "mms/mms_fields.hpp"
#include "profile/profile_reading.hpp"
#include "profile/toml_parsing.hpp"
#include "smtp/smtp_fields.hpp"

namespace quorvel {

namespace {

constexpr std::string_view kParts[] = {"menu", "mms", "smtp"};

std::optional<toml::table> Parsed(std::string_view text) {
    Outcome<toml::table, TomlSyntaxError> parsed = ParseToml(text);
    if (!parsed) return std::nullopt;
    return std::move(parsed).value();
}

// The model as `generate` reads it: its index, or its list entry.
std::optional<int> ProfileModel(const toml::table& root) {
    const toml::node* node = root.get("model");
    if (node == nullptr) return std::nullopt;
    if (const auto* index = node->as_integer()) {
        const std::int64_t value = index->get();
        if (value >= 1 && value <= kModelCount) return static_cast<int>(value);
        return std::nullopt;
    }
    if (const auto* name = node->as_string()) {
        const std::u16string text = FromUtf8(name->get());
        for (int model = 1; model <= kModelCount; ++model) {
            if (SameName(ModelOf(model).listEntry, text)) return model;
        }
    }
    return std::nullopt;
}

// Only what a profile may hold, each part a section, and a model: nothing of it is lost
// when a part is saved into it.
bool HoldsOnlyProfile(const toml::table& root) {
    for (auto&& [key, value] : root) {
        if (std::find(std::begin(kProfileKeys), std::end(kProfileKeys), key.str()) ==
            std::end(kProfileKeys)) {
            return false;
        }
    }
    return ProfileModel(root) &&
           std::all_of(std::begin(kParts), std::end(kParts), [&root](std::string_view part) {
               return !root.contains(part) || root.get(part)->is_table();
           });
}

// The lines of a text, each with its line end.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A table written under a header ("[mms]", "[[x]]", "[a.b]") begins its line with the bracket;
// inline tables and those that dotted keys make do not.
bool IsHeaderTable(const toml::table& table, const std::vector<std::string_view>& lines) {
    if (table.is_inline()) return false;
    const auto& at = table.source().begin;
    if (at.line < 1 || at.line > lines.size() || at.column < 1) return false;
    const std::string_view line = lines[at.line - 1];
    const std::size_t bracket = line.find_first_not_of(" \t");
    return bracket != std::string_view::npos && line[bracket] == '[' && bracket + 1 == at.column;
}

// The line (1-based) of every header in the text, at any depth.
void CollectHeaders(const toml::node& node, const std::vector<std::string_view>& lines,
                    std::set<std::size_t>& headers) {
    if (const auto* table = node.as_table()) {
        if (IsHeaderTable(*table, lines)) headers.insert(table->source().begin.line);
        for (auto&& [key, value] : *table) CollectHeaders(value, lines, headers);
    } else if (const auto* array = node.as_array()) {
        for (const toml::node& element : *array) CollectHeaders(element, lines, headers);
    }
}

bool HoldsTables(const toml::table& table) {
    return std::any_of(table.begin(), table.end(), [](const auto& entry) {
        return entry.second.is_table() || entry.second.is_array_of_tables();
    });
}

// One parsed profile with the text it was read from.
class WrittenProfile {
  public:
    WrittenProfile(std::string_view text, toml::table root)
        : lines_(LinesOf(text)), root_(std::move(root)) {
        for (auto&& [key, value] : root_) CollectHeaders(value, lines_, headers_);
    }

    const toml::table* Part(std::string_view name) const { return root_[name].as_table(); }

    // Everything before the first header: the comments and the top-level values.
    std::string Top() const {
        const std::size_t end = headers_.empty() ? lines_.size() + 1 : *headers_.begin();
        return Joined(1, end);
    }

    // The part as it is written: its header and the lines up to the next header. A part that
    // is not written so (an inline table, dotted keys) or that holds tables of its own is
    // written anew from what it holds.
    std::string PartText(std::string_view name) const {
        const toml::table* part = Part(name);
        if (part == nullptr) return {};
        if (IsHeaderTable(*part, lines_) && !HoldsTables(*part)) {
            const std::size_t begin = part->source().begin.line;
            const auto next = headers_.upper_bound(begin);
            return Joined(begin, next == headers_.end() ? lines_.size() + 1 : *next);
        }
        toml::table copy = *part;
        copy.is_inline(false);
        toml::table wrapper;
        wrapper.insert(name, std::move(copy));
        // Basic strings only: toml++ 3.3 writes a multi-line literal string even for a text
        // that holds ''' itself, which no reader can read back.
        constexpr auto kFlags =
            toml::toml_formatter::default_flags &
            ~(toml::format_flags::indentation | toml::format_flags::allow_literal_strings |
              toml::format_flags::allow_multi_line_strings);
        std::ostringstream out;
        out << toml::toml_formatter(wrapper, kFlags) << "\n";
        return RestoredText(out.str());
    }

  private:
    // Lines first..end-1 (1-based), without the blank lines at their end, ending in a line end.
    std::string Joined(std::size_t first, std::size_t end) const {
        while (end > first && IsBlank(lines_[end - 2])) --end;
        std::string text;
        for (std::size_t line = first; line < end; ++line) text += lines_[line - 1];
        if (!text.empty() && text.back() != '\n') text += '\n';
        return text;
    }

    std::vector<std::string_view> lines_;
    toml::table root_;
    std::set<std::size_t> headers_;
};

// The names of the password fields of every part, for every model.
const std::set<std::string>& SecretNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        auto collect = [&found](const auto& fields) {
            for (const auto& field : fields) {
                if (field.secret) found.insert(field.name);
            }
        };
        for (int model = 1; model <= kModelCount; ++model) {
            collect(MenuFileFieldsOf(model));
            if (IsMmsAvailable(model)) collect(MmsFieldsOf(model));
        }
        collect(SmtpFieldsOf(SmtpEditorClass::CQuorvelKASmtp));
        collect(SmtpFieldsOf(SmtpEditorClass::CQuorvelKBSmtp));
        return found;
    }();
    return names;
}

bool HoldsPassword(const toml::table& part) {
    return std::any_of(part.begin(), part.end(), [](const auto& entry) {
        const auto* text = entry.second.as_string();
        return text != nullptr && !text->get().empty() &&
               SecretNames().count(std::string(entry.first.str())) != 0;
    });
}

}  // namespace

std::optional<ExistingProfile> ExistingProfileOf(std::string_view text) {
    const std::optional<toml::table> root = Parsed(text);
    if (!root || !HoldsOnlyProfile(*root)) return std::nullopt;
    ExistingProfile profile{*ProfileModel(*root), {}};
    for (std::string_view part : kParts) {
        if (root->contains(part)) profile.parts.emplace_back(part);
    }
    return profile;
}

std::optional<MergedProfile> MergeProfilePart(std::string_view existing, std::string_view saved,
                                              std::string_view part) {
    std::optional<toml::table> existingRoot = Parsed(existing);
    std::optional<toml::table> savedRoot = Parsed(saved);
    if (!existingRoot || !savedRoot || !HoldsOnlyProfile(*existingRoot)) return std::nullopt;
    const WrittenProfile kept(existing, std::move(*existingRoot));
    const WrittenProfile made(saved, std::move(*savedRoot));
    if (made.Part(part) == nullptr) return std::nullopt;

    MergedProfile merged;
    merged.text = made.Top();
    for (std::string_view name : kParts) {
        const bool own = name == part;
        const std::string text = own ? made.PartText(name) : kept.PartText(name);
        if (text.empty()) continue;
        if (!own && HoldsPassword(*kept.Part(name))) merged.keptPassword = true;
        if (!merged.text.empty()) merged.text += '\n';
        merged.text += text;
        merged.parts.emplace_back(name);
    }
    return merged;
}

}  // namespace quorvel
