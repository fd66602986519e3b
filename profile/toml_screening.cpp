#include "profile/toml_screening.hpp"

#include <algorithm>
#include <cstddef>

namespace quorvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kRefusal[] = "a character outside ASCII may stand only in a string or a comment";

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// Walks the text a character at a time, knowing its line and column (columns count code
// points, as the parser's do).
class Walk {
  public:
    explicit Walk(std::string_view text) : text_(text) {
        if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
    }

    bool done() const { return at_ >= text_.size(); }
    char current() const { return text_[at_]; }
    bool Ahead(std::string_view what) const { return text_.substr(at_).starts_with(what); }
    std::size_t Run(char c) const {
        std::size_t run = 0;
        while (at_ + run < text_.size() && text_[at_ + run] == c) ++run;
        return run;
    }

    // Past one character (all of its bytes).
    void Step() {
        if (text_[at_] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        ++at_;
        while (at_ < text_.size() && (static_cast<unsigned char>(text_[at_]) & 0xC0) == 0x80) {
            ++at_;
        }
    }
    void Step(std::size_t count) {
        for (std::size_t i = 0; i < count && !done(); ++i) Step();
    }

    TomlSyntaxError Refusal() const { return {line_, column_, kRefusal}; }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
};

void SkipComment(Walk& walk) {
    while (!walk.done() && walk.current() != '\n') walk.Step();
}

// From after the opening quote to after the closing one, or to the end of the line.
void SkipString(Walk& walk, char quote, bool escapes) {
    while (!walk.done() && walk.current() != quote && walk.current() != '\n') {
        if (escapes && walk.current() == '\\') walk.Step();
        if (!walk.done() && walk.current() != '\n') walk.Step();
    }
    if (!walk.done() && walk.current() == quote) walk.Step();
}

// From after the opening delimiter to after the closing one: three to five quotes, the last
// three closing. In a basic string the character after a backslash, and after a backslash
// that ends its line the first one past the blanks and line breaks, is tested by the parser.
std::optional<TomlSyntaxError> SkipMultiLineString(Walk& walk, char quote, bool escapes) {
    while (!walk.done()) {
        if (walk.current() == quote && walk.Run(quote) >= 3) {
            walk.Step(std::min<std::size_t>(walk.Run(quote), 5));
            return std::nullopt;
        }
        if (escapes && walk.current() == '\\') {
            walk.Step();
            if (walk.done()) break;
            if (!IsAscii(walk.current())) return walk.Refusal();
            if (walk.current() == ' ' || walk.current() == '\t' || walk.current() == '\r' ||
                walk.current() == '\n') {
                while (!walk.done() && (walk.current() == ' ' || walk.current() == '\t' ||
                                        walk.current() == '\r' || walk.current() == '\n')) {
                    walk.Step();
                }
                if (!walk.done() && !IsAscii(walk.current())) return walk.Refusal();
                continue;
            }
        }
        walk.Step();
    }
    return std::nullopt;
}

}  // namespace

std::optional<TomlSyntaxError> UnscreenedCharacter(std::string_view text) {
    Walk walk(text);
    while (!walk.done()) {
        const char c = walk.current();
        if (!IsAscii(c)) return walk.Refusal();
        if (c == '#') {
            SkipComment(walk);
        } else if (c == '"' || c == '\'') {
            const bool escapes = c == '"';
            if (walk.Run(c) >= 3) {
                walk.Step(3);
                if (auto refused = SkipMultiLineString(walk, c, escapes)) return refused;
            } else if (walk.Run(c) == 2) {
                walk.Step(2);  // an empty string
            } else {
                walk.Step();
                SkipString(walk, c, escapes);
            }
        } else {
            walk.Step();
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
