#include "themes/Theme.h"

#include "base/Locations.h"
#include "base/Text.h"
#include "settings/ProfileFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>

CTheme::CTheme()
{
    Reset();
}

CTheme::~CTheme() = default;

void CTheme::Reset()
{
    // The application's colours at this moment; a later change of the desktop
    // palette is not followed.
    const QPalette palette = QGuiApplication::palette();
    m_brBackground = QBrush(palette.color(QPalette::Button));
    m_brEdit = QBrush(palette.color(QPalette::Base));
    m_brListBox = QBrush(palette.color(QPalette::Base));
    m_crRichEditBk = FromQColor(palette.color(QPalette::Base));
    m_crTitle = FromQColor(palette.color(QPalette::WindowText));
    m_crSearchInfo = m_crTitle;
    m_crDatabaseInfo = m_crTitle;
    m_crThemeName = m_crTitle;
    m_nRoundedCorners = 0;
    m_bBackgroundGiven = false;
    m_bEditGiven = false;
    m_bListBoxGiven = false;
    m_bRichEditGiven = false;
}

void CTheme::Load(const char* path)
{
    Reset();
    if (!path)
        return;
    const QString file = Text::FromCp1252(path);
    if (!QFileInfo(file).isFile())
        return;

    char value[kValueSize];
    auto colour = [&](const char* section, const char* key) {
        Profile::ReadString(section, key, "-1", value, sizeof value, file);
        return Theme::ParseColour(value);
    };

    if (const auto c = colour("Background", "DlgBkColorRGB")) {
        m_brBackground = QBrush(ToQColor(*c));
        m_bBackgroundGiven = true;
    }
    // The picture wins over the colour, when it loads.
    Profile::ReadString("Background", "DlgBkImage", "", value, sizeof value, file);
    if (value[0] != '\0') {
        // A picture is named from the folder that holds "themes/" (as in
        // "themes/vichy.svg"). A theme installed with the program and read
        // from another working folder finds its picture in its own share
        // folder when the working folder has none.
        QString picturePath = Text::FromCp1252(value);
        if (QFileInfo(picturePath).isRelative() && !QFileInfo::exists(picturePath)) {
            const QString installed = QFileInfo(file).absoluteDir().filePath(QStringLiteral("../") + picturePath);
            if (QFileInfo::exists(installed))
                picturePath = installed;
        }
        const QImage picture = InThemeFolders(picturePath) ? LoadPicture(picturePath) : QImage();
        if (!picture.isNull()) {
            m_brBackground = QBrush(QPixmap::fromImage(picture));
            m_bBackgroundGiven = true;
        }
    }
    if (const auto c = colour("WidgetColor", "CEditColorRGB")) {
        m_brEdit = QBrush(ToQColor(*c));
        m_bEditGiven = true;
    }
    if (const auto c = colour("WidgetColor", "CListBoxColorRGB")) {
        m_brListBox = QBrush(ToQColor(*c));
        m_bListBoxGiven = true;
    }
    if (const auto c = colour("WidgetColor", "CRichEditCtrlColorRGB")) {
        m_crRichEditBk = *c;
        m_bRichEditGiven = true;
    }
    if (const auto c = colour("WidgetColor", "TitreBlagueRGB"))
        m_crTitle = *c;
    if (const auto c = colour("WidgetColor", "InfoRechercheRGB"))
        m_crSearchInfo = *c;
    if (const auto c = colour("WidgetColor", "InfoBaseRGB"))
        m_crDatabaseInfo = *c;
    if (const auto c = colour("WidgetColor", "ThemeRGB"))
        m_crThemeName = *c;

    Profile::ReadString("Window", "RoundedCorners", "0", value, sizeof value, file);
    m_nRoundedCorners = std::clamp(Text::LeadingInt(value), 0, 200);
}

double CTheme::ContrastTarget() const
{
    if (!m_bBackgroundGiven)
        return Theme::kReadableRatio;
    const QColor background = Theme::AverageColour(m_brBackground);
    for (COLORREF label : {m_crTitle, m_crSearchInfo, m_crDatabaseInfo, m_crThemeName}) {
        if (Theme::ContrastRatio(ToQColor(label), background) < Theme::kHighContrastRatio)
            return Theme::kReadableRatio;
    }
    return Theme::kHighContrastRatio;
}

bool CTheme::InThemeFolders(const QString& path)
{
    // Links resolved: a link in a themes folder to a file elsewhere names
    // that file, and is refused with it.
    const QFileInfo info(path);
    const QString file = info.canonicalFilePath();
    if (file.isEmpty() || !info.isFile())
        return false;
    for (const QString& folder : Locations::ThemeFolders()) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && file.startsWith(canonical + QLatin1Char('/')))
            return true;
    }
    return false;
}

namespace {
// An SVG picture that names anything outside itself: another file or a
// resource through an href or url() that is not a "#" reference within the
// file, an <image>, a style sheet import, an entity. The content is read in
// lower case, so that no spelling of these escapes the check.
bool SvgReachesOutside(const QByteArray& content)
{
    const QByteArray text = content.toLower();
    for (const char* word : {"<image", "@import", "<!entity", "<xi:", "xinclude"}) {
        if (text.contains(word))
            return true;
    }
    // Every reference points inside the file.
    auto localAt = [&](qsizetype at) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r' || text[at] == '=' || text[at] == '"' || text[at] == '\''))
            ++at;
        return at < text.size() && text[at] == '#';
    };
    for (const char* word : {"href", "url("}) {
        const qsizetype length = qsizetype(std::strlen(word));
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + length)) {
            if (!localAt(at + length))
                return true;
        }
    }
    return false;
}
} // namespace

QImage CTheme::LoadPicture(const QString& path)
{
    // Only a plain file: a device or a pipe named by a theme would never end.
    // Its size is checked before anything is read, and the reading stops past
    // the bound whatever the size said.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxPictureBytes)
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QBuffer buffer;
    buffer.setData(file.read(kMaxPictureBytes + 1));
    file.close();
    if (buffer.size() > kMaxPictureBytes)
        return QImage();
    buffer.open(QIODevice::ReadOnly);
    // The format comes from the content, whatever the file's name says.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    // A compressed SVG cannot be checked for what it names: refused.
    if (format == "svgz" || (format == "svg" && SvgReachesOutside(buffer.data())))
        return QImage();
    // The dimensions from the header, before any decoding: a picture too
    // large for a background is refused, and so is one whose header does
    // not tell.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return QImage();
    // A reader may stop at the end of a file cut short and keep the picture
    // (the BMP one does), leaving what it did not read as the memory held
    // before: the picture is made black first, so that the missing part is
    // black, the same at every load.
    QImage picture;
    const QImage::Format pixels = reader.imageFormat();
    if (pixels != QImage::Format_Invalid) {
        picture = QImage(size, pixels);
        picture.fill(0);
    }
    if (!reader.read(&picture))
        return QImage();
    // What was decoded is what the header said (a reader that grows the
    // picture past it is not trusted).
    if (picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide)
        return QImage();
    return picture;
}

namespace Theme {

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

std::optional<COLORREF> ParseColour(const char* value)
{
    if (!value || Text::LeadingInt(value) == -1)
        return std::nullopt; // "-1" switches a key off
    // Hexadecimal the way "%x" reads it: blanks, a sign, an optional "0x",
    // digits, kept to 32 bits.
    const char* p = value;
    while (IsSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && HexDigit(p[2]) >= 0)
        p += 2;
    quint32 number = 0;
    bool digits = false;
    for (; HexDigit(*p) >= 0; ++p) {
        number = number * 16u + quint32(HexDigit(*p));
        digits = true;
    }
    if (!digits)
        return std::nullopt;
    if (negative)
        number = 0u - number;
    // RRGGBB in the file; red goes to the lowest byte of the colour.
    return RGB(int(number >> 16), int(number >> 8), int(number));
}

double RelativeLuminance(const QColor& colour)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor WithContrast(const QColor& colour, const QColor& background, double ratio)
{
    const QColor start(colour.red(), colour.green(), colour.blue());
    if (ContrastRatio(start, background) >= ratio)
        return start;
    const QColor extreme = ReadableTextOn(background);
    if (ContrastRatio(extreme, background) <= ratio)
        return extreme; // nothing better exists
    // Lightness alone moves every channel the same way, so the contrast grows
    // steadily from the colour towards black or white: the least step that
    // reaches the ratio is found by halving. Each try is rounded to the 8-bit
    // colour it will be drawn in, so the answer reaches the ratio as drawn.
    const QColor hsl = start.toHsl();
    const float hue = std::max(0.0f, hsl.hslHueF());
    const float saturation = hsl.hslSaturationF();
    auto at = [&](float lightness) {
        const QColor c = QColor::fromHslF(hue, saturation, lightness).toRgb();
        return QColor(c.red(), c.green(), c.blue());
    };
    float failing = hsl.lightnessF();
    float reaching = extreme == QColor(255, 255, 255) ? 1.0f : 0.0f;
    for (int step = 0; step < 24; ++step) {
        const float middle = (failing + reaching) / 2;
        if (ContrastRatio(at(middle), background) >= ratio)
            reaching = middle;
        else
            failing = middle;
    }
    return at(reaching);
}

QColor AverageColour(const QImage& picture)
{
    if (picture.isNull())
        return QColor();
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Weighted by opacity, so that see-through pixels count for what shows.
    double r = 0, g = 0, b = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double a = qAlpha(line[x]);
            r += a * qRed(line[x]);
            g += a * qGreen(line[x]);
            b += a * qBlue(line[x]);
            weight += a;
        }
    }
    if (weight <= 0)
        return QColor(0, 0, 0, 0);
    return QColor(int(std::lround(r / weight)), int(std::lround(g / weight)), int(std::lround(b / weight)));
}

QColor AverageColour(const QBrush& brush)
{
    if (brush.style() == Qt::TexturePattern)
        return AverageColour(brush.textureImage());
    return brush.color();
}

} // namespace Theme
