#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
int OpenWithDesktop(const QString& target)
{
    const QUrl url = QUrl::fromUserInput(target);
    if (!url.isValid() || target.isEmpty())
        return 2; // the target names nothing that can be found
    return QDesktopServices::openUrl(url) ? kOpenSucceeded : kOpenNoAssociation;
}
} // namespace

namespace Platform {
UrlOpenerSeam& UrlOpener()
{
    static UrlOpenerSeam seam(OpenWithDesktop);
    return seam;
}
} // namespace Platform

int OpenUrl(const QString& target)
{
    return Platform::UrlOpener()(target);
}
