#pragma once
// Opens a web page in the system's browser.

#include "common/services/link_opener.hpp"

namespace quorvel {

class DesktopLinkOpener final : public LinkOpener {
  public:
    bool Open(std::u16string_view address) override;
};

// Only a web address (http or https) is handed to the system: the address is a
// configuration value, and anything else could start a program or open a file.
bool IsWebAddress(std::u16string_view address);

}  // namespace quorvel
