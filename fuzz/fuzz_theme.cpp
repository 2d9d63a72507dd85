// The theme file and its colours on arbitrary bytes.
//
// The input is read twice: up to its first zero byte as one colour value
// (Theme::ParseColour, checked against a reading of the rules written
// independently here), and whole as a theme file loaded from the scratch
// folder, which holds two small pictures a file may name: "themes/p.png" in
// the themes folder, and "q.bmp" outside it.
//
// What must hold: a colour either parses to what the rules say or is not
// given; a loaded record is exactly what its keys give (each colour by the
// same rules, or the default when not given), whatever an earlier load left;
// loading the same file again gives the same record; a picture loads only
// from a file inside the themes folder, links and ".." resolved; the corners
// stay in their range.
#include "FuzzSupport.h"

#include "settings/ProfileFile.h"
#include "themes/Theme.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int Hex(char c)
{
    const char* digits = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'F') ? char(c - 'A' + 'a') : c;
    for (int i = 0; i < 16; ++i)
        if (digits[i] == lower)
            return i;
    return -1;
}

// The rules of a colour value, read another way than the program does: the
// decimal -1 (blanks and tabs, a minus, zeros, a one, then no digit) is "not
// given"; otherwise the run of hexadecimal digits after blanks, a sign and an
// optional "0x" (only when a digit follows), of which the last eight count.
std::optional<COLORREF> ExpectedColour(const std::string& value)
{
    std::size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
        ++i;
    if (i < value.size() && value[i] == '-') {
        std::size_t j = i + 1;
        while (j < value.size() && value[j] == '0')
            ++j;
        if (j < value.size() && value[j] == '1' && (j + 1 == value.size() || value[j + 1] < '0' || value[j + 1] > '9'))
            return std::nullopt;
    }
    i = 0;
    while (i < value.size() && Blank(value[i]))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';
    if (i + 2 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X') && Hex(value[i + 2]) >= 0)
        i += 2;
    std::string digits;
    while (i < value.size() && Hex(value[i]) >= 0)
        digits += value[i++];
    if (digits.empty())
        return std::nullopt;
    if (digits.size() > 8)
        digits.erase(0, digits.size() - 8);
    std::uint32_t number = std::uint32_t(std::strtoul(digits.c_str(), nullptr, 16));
    if (negative)
        number = ~number + 1u;
    const COLORREF red = (number >> 16) & 0xFF, green = (number >> 8) & 0xFF, blue = number & 0xFF;
    return red | green << 8 | blue << 16;
}

struct Record {
    int backgroundStyle;
    QColor background;
    QImage backgroundPicture;
    QColor edit, listBox;
    COLORREF richEdit, title, searchInfo, databaseInfo, themeName;
    int corners;
    bool backgroundGiven, editGiven, listBoxGiven, richEditGiven;

    explicit Record(const CTheme& t)
        : backgroundStyle(t.m_brBackground.style())
        , background(t.m_brBackground.color())
        , backgroundPicture(t.m_brBackground.style() == Qt::TexturePattern ? t.m_brBackground.textureImage() : QImage())
        , edit(t.m_brEdit.color())
        , listBox(t.m_brListBox.color())
        , richEdit(t.m_crRichEditBk)
        , title(t.m_crTitle)
        , searchInfo(t.m_crSearchInfo)
        , databaseInfo(t.m_crDatabaseInfo)
        , themeName(t.m_crThemeName)
        , corners(t.m_nRoundedCorners)
        , backgroundGiven(t.m_bBackgroundGiven)
        , editGiven(t.m_bEditGiven)
        , listBoxGiven(t.m_bListBoxGiven)
        , richEditGiven(t.m_bRichEditGiven)
    {
    }
    bool operator==(const Record& o) const
    {
        return backgroundStyle == o.backgroundStyle && background == o.background
            && backgroundPicture == o.backgroundPicture && edit == o.edit && listBox == o.listBox
            && richEdit == o.richEdit && title == o.title && searchInfo == o.searchInfo
            && databaseInfo == o.databaseInfo && themeName == o.themeName && corners == o.corners
            && backgroundGiven == o.backgroundGiven && editGiven == o.editGiven && listBoxGiven == o.listBoxGiven
            && richEditGiven == o.richEditGiven;
    }
};

constexpr const char* kFile = "themes/t.ini";

// A key's value as the theme reads it (the profile reader is fuzzed on its own).
std::string Value(const char* section, const char* key, const char* fallback)
{
    char value[CTheme::kValueSize];
    std::memset(value, 'x', sizeof value);
    Profile::ReadString(section, key, fallback, value, sizeof value, QString::fromLatin1(kFile));
    // Bounded and terminated, whatever the file holds.
    FUZZ_CHECK(std::memchr(value, '\0', sizeof value) != nullptr);
    return value;
}

// The colour a key gives, or the default.
COLORREF Expected(const char* section, const char* key, COLORREF otherwise, bool* given = nullptr)
{
    const std::optional<COLORREF> colour = ExpectedColour(Value(section, key, "-1"));
    if (given)
        *given = colour.has_value();
    return colour.value_or(otherwise);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::ScratchFolder();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "qt.*=false", 1);
    static QGuiApplication app(*argc, *argv); // the palette and the pictures need one
    // Two pictures a theme file can name (2 x 2 each): "themes/p.png" in
    // the themes folder, "q.bmp" beside it, outside.
    const Fuzz::InScratchFolder here;
    FUZZ_CHECK(QDir().mkpath(QStringLiteral("themes")));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(200, 10, 30));
    FUZZ_CHECK(picture.save(QStringLiteral("themes/p.png"), "PNG"));
    picture.fill(QColor(5, 90, 250));
    FUZZ_CHECK(picture.save(QStringLiteral("q.bmp"), "BMP"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One colour value.
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    const std::optional<COLORREF> parsed = Theme::ParseColour(text.c_str());
    const std::optional<COLORREF> expected = ExpectedColour(text);
    FUZZ_CHECK(parsed.has_value() == expected.has_value());
    if (parsed)
        FUZZ_CHECK(*parsed == *expected && (*parsed >> 24) == 0);

    // The whole input as a theme file.
    const Fuzz::InScratchFolder here;
    std::FILE* file = std::fopen(kFile, "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
    std::fclose(file);

    static CTheme used; // loaded with every earlier input before this one
    used.Load(kFile);
    CTheme fresh;
    fresh.Load(kFile);
    FUZZ_CHECK(Record(used) == Record(fresh));
    CTheme again;
    again.Load(kFile);
    FUZZ_CHECK(Record(again) == Record(fresh));

    // Each key gives what its value says, or the default.
    const QPalette palette = QGuiApplication::palette();
    const COLORREF base = FromQColor(palette.color(QPalette::Base));
    const COLORREF text_ = FromQColor(palette.color(QPalette::WindowText));
    bool given = false;
    FUZZ_CHECK(FromQColor(fresh.m_brEdit.color()) == Expected("WidgetColor", "CEditColorRGB", base, &given));
    FUZZ_CHECK(fresh.m_bEditGiven == given && fresh.m_brEdit.style() == Qt::SolidPattern);
    FUZZ_CHECK(FromQColor(fresh.m_brListBox.color()) == Expected("WidgetColor", "CListBoxColorRGB", base, &given));
    FUZZ_CHECK(fresh.m_bListBoxGiven == given && fresh.m_brListBox.style() == Qt::SolidPattern);
    FUZZ_CHECK(fresh.m_crRichEditBk == Expected("WidgetColor", "CRichEditCtrlColorRGB", base, &given));
    FUZZ_CHECK(fresh.m_bRichEditGiven == given);
    FUZZ_CHECK(fresh.m_crTitle == Expected("WidgetColor", "TitreBlagueRGB", text_));
    FUZZ_CHECK(fresh.m_crSearchInfo == Expected("WidgetColor", "InfoRechercheRGB", text_));
    FUZZ_CHECK(fresh.m_crDatabaseInfo == Expected("WidgetColor", "InfoBaseRGB", text_));
    FUZZ_CHECK(fresh.m_crThemeName == Expected("WidgetColor", "ThemeRGB", text_));

    // The background: the picture when it loads, else the colour, else the default.
    const COLORREF background =
        Expected("Background", "DlgBkColorRGB", FromQColor(palette.color(QPalette::Button)), &given);
    const std::string picture = Value("Background", "DlgBkImage", "");
    if (fresh.m_brBackground.style() == Qt::TexturePattern) {
        FUZZ_CHECK(!picture.empty() && fresh.m_bBackgroundGiven);
        const QImage texture = fresh.m_brBackground.textureImage();
        FUZZ_CHECK(texture.width() > 0 && texture.height() > 0);
        // Only a file of the themes folder, wherever the name leads.
        static const QString themes = QFileInfo(QStringLiteral("themes")).canonicalFilePath() + QLatin1Char('/');
        FUZZ_CHECK(QFileInfo(QString::fromLatin1(picture.c_str())).canonicalFilePath().startsWith(themes));
    } else {
        FUZZ_CHECK(fresh.m_brBackground.style() == Qt::SolidPattern);
        FUZZ_CHECK(fresh.m_bBackgroundGiven == given);
        FUZZ_CHECK(FromQColor(fresh.m_brBackground.color()) == background);
    }
    // The picture of the themes folder loads as it is named.
    if (picture == "themes/p.png")
        FUZZ_CHECK(fresh.m_brBackground.style() == Qt::TexturePattern);

    FUZZ_CHECK(fresh.m_nRoundedCorners >= 0 && fresh.m_nRoundedCorners <= 200);
    return 0;
}
