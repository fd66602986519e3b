#pragma once
// The texts of a constant table in one character array, found by offset and length. A table
// of string views holds a pointer per text, and each pointer is one more relocation for the
// loader to make at every start of a program loaded at a random address; a pooled table holds
// none. The pool is filled while compiling, from the readable table, which is not kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvel {

struct PooledText {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

template <typename Char, std::size_t Size>
class TextPool {
  public:
    constexpr PooledText Add(std::basic_string_view<Char> text) {
        const PooledText pooled{static_cast<std::uint32_t>(used_),
                                static_cast<std::uint32_t>(text.size())};
        for (const Char c : text) characters_[used_++] = c;
        return pooled;
    }

    constexpr std::basic_string_view<Char> Text(PooledText text) const {
        return {characters_.data() + text.offset, text.length};
    }

  private:
    std::array<Char, Size> characters_{};
    std::size_t used_ = 0;
};

}  // namespace quorvel
