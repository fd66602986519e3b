#pragma once
// Opens a web page in the system's browser.

#include <string_view>

namespace quorvel {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // A page that cannot be opened is ignored: the user sees nothing.
    virtual void Open(std::u16string_view address) = 0;
};

}  // namespace quorvel
