/*
 * Reads an address strictly as a URL and passes it to the system only if it has a host and the
 * scheme http or https.
 */
#include "ui/platform/desktop_link_opener.hpp"

#include <QDesktopServices>
#include <QUrl>

#include "ui/platform/qt_text.hpp"

namespace quorvel {

namespace {

// An empty QUrl stands for a refused address, which both callers test with isEmpty().
QUrl WebUrl(std::u16string_view address) {
    const QUrl url(ToQString(address).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()) return {};
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    return url;
}

}  // namespace

bool IsWebAddress(std::u16string_view address) {
    return !WebUrl(address).isEmpty();
}

bool DesktopLinkOpener::Open(std::u16string_view address) {
    const QUrl url = WebUrl(address);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

}  // namespace quorvel
