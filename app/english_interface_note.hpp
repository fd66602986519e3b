#pragma once
// Why choosing Chinese can leave the interface in English: shown once a run, in English and
// in Chinese at once, since the reader may know either.

#include <string_view>

namespace quorvel {

std::u16string_view EnglishInterfaceNote();

}  // namespace quorvel
