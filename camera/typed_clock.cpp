#include "camera/typed_clock.hpp"

#include <array>
#include <limits>
#include <optional>

namespace quorvel {
namespace {

bool IsSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The text still to read, as a scanf-style reader walks it.
class Reader {
  public:
    explicit Reader(std::u16string_view text) : text_(text) {}

    // "%d": blanks, an optional sign, at least one digit.
    std::optional<int> Integer() {
        SkipSpace();
        std::size_t i = pos_;
        bool negative = false;
        if (i < text_.size() && (text_[i] == u'-' || text_[i] == u'+')) {
            negative = text_[i] == u'-';
            ++i;
        }
        const std::size_t first = i;
        long long value = 0;
        for (; i < text_.size() && text_[i] >= u'0' && text_[i] <= u'9'; ++i) {
            value = value * 10 + (text_[i] - u'0');
            if (value > std::numeric_limits<int>::max()) return std::nullopt;
        }
        if (i == first) return std::nullopt;
        pos_ = i;
        return static_cast<int>(negative ? -value : value);
    }

    // A literal character of the format must be the very next character.
    bool Literal(char16_t c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

  private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

CapturedClock ReadTypedClock(std::u16string_view text, int dateFormat, CapturedClock clock) {
    // The date fields in the order the text writes them.
    std::array<int*, 3> date{&clock.year, &clock.month, &clock.day};
    if (dateFormat == 1) date = {&clock.month, &clock.day, &clock.year};
    if (dateFormat == 2) date = {&clock.day, &clock.month, &clock.year};
    const std::array<int*, 6> targets{date[0],     date[1],       date[2],
                                      &clock.hour, &clock.minute, &clock.second};
    // What the format holds before each value: "%d/%d/%d %d:%d:%d".
    constexpr std::array<char16_t, 6> before{0, u'/', u'/', u' ', u':', u':'};

    Reader reader(text);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (before[i] == u' ') {
            reader.SkipSpace();
        } else if (before[i] != 0 && !reader.Literal(before[i])) {
            return clock;
        }
        const auto value = reader.Integer();
        if (!value) return clock;
        *targets[i] = *value;
    }
    return clock;
}

}  // namespace quorvel
