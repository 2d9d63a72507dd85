/*
 * Maps resource ids to SVG pictures with a native pixel size, renders them on demand, and serves a
 * small string table. Find searches kIcons linearly, and IconSize, IconPixmap and Icon each return
 * an empty value when it finds nothing. IconPixmap registers the compiled-in pictures before
 * rendering, and Icon builds a QIcon from renders at one, two and four times the native size.
 */
#include "ui/Resources.h"

#include "ui/ControlIds.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures are compiled into the program's static library, whose
// resource registration the linker would otherwise drop.
static void RegisterPictures()
{
    // The static local runs the registration once, on the first call, and C++ makes that first
    // initialisation thread-safe.
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace Resources {

namespace {
struct IconEntry {
    int id;
    const char* path;
    int size;
};

const IconEntry kIcons[] = {
    {IDR_MAINFRAME, ":/icons/smiley.svg", 16},
    {IDI_ABOUT, ":/icons/smiley.svg", 32},
    {IDI_MAIL, ":/icons/mail.svg", 48},
    {IDI_PREFS, ":/icons/prefs.svg", 48},
    {IDI_WEB, ":/icons/web.svg", 48},
    {IDI_CLIPBOARD, ":/icons/clipboard.svg", 48},
    {IDI_INFO, ":/icons/info.svg", 48},
    {IDI_FAVOURITE, ":/icons/favourite.svg", 48},
    {IDI_THEME_PREV, ":/icons/prev.svg", 16},
    {IDI_THEME_NEXT, ":/icons/next.svg", 16},
};

const IconEntry* Find(int id)
{
    for (const IconEntry& entry : kIcons)
        if (entry.id == id)
            return &entry;
    return nullptr;
}
} // namespace

QSize IconSize(int id)
{
    const IconEntry* entry = Find(id);
    return entry ? QSize(entry->size, entry->size) : QSize();
}

QPixmap IconPixmap(int id, QSize size, qreal devicePixelRatio)
{
    const IconEntry* entry = Find(id);
    if (!entry)
        return QPixmap();
    // An empty size falls back to the native one: IDI_MAIL gives 48 x 48.
    if (size.isEmpty())
        size = QSize(entry->size, entry->size);
    RegisterPictures();
    QSvgRenderer renderer(QString::fromLatin1(entry->path));
    // The pixmap holds device pixels: 16 x 16 at ratio 2 gives 32 x 32, then marked with ratio 2
    // so it lays out as 16 x 16.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon Icon(int id)
{
    const IconEntry* entry = Find(id);
    if (!entry)
        return QIcon();
    QIcon icon;
    // For IDI_MAIL this adds 48, 96 and 192 pixel renders, and the icon picks among them for the
    // size asked.
    for (int scale : {1, 2, 4})
        icon.addPixmap(IconPixmap(id, QSize(entry->size, entry->size) * scale));
    return icon;
}

QString String(int id)
{
    switch (id) {
    case IDS_ABOUTBOX:
        return QStringLiteral("&A propos de QuolibracLite...");
    default:
        return QString();
    }
}

} // namespace Resources
