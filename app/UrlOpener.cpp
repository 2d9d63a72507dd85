/*
 * Opens links through a replaceable opener, falling back to QDesktopServices.
 */
#include "app/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
UrlOpener& Opener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

int OpenUrl(const QString& target)
{
    // A set opener answers alone, with no check.
    if (Opener())
        return Opener()(target);
    // "example.org" becomes an http address.
    const QUrl url = QUrl::fromUserInput(target);
    if (!url.isValid() || target.isEmpty())
        return 2; // the target names nothing that can be found
    return QDesktopServices::openUrl(url) ? kOpenSucceeded : kOpenNoAssociation;
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = Opener();
    Opener() = std::move(opener);
    return previous;
}
