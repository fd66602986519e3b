#pragma once
// Opens a web page in the system's browser.

#include <string_view>

namespace quorvel {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // False when no browser could be started for the page (or the address is no web page).
    virtual bool Open(std::u16string_view address) = 0;
};

}  // namespace quorvel
