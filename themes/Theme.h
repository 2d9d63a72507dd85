// The theme record: the brushes and colours the windows paint with, read from
// a theme file (themes/*.ini). The main window owns the one instance; the
// secondary dialogs borrow a pointer to it.
//
// A theme file, in INI layout, read with the profile-file rules:
//
//   [Background]
//   DlgBkColorRGB=RRGGBB        background of the windows and of every control
//                               area that is neither an edit field nor a list
//   DlgBkImage=path             a picture repeated over that background instead
//                               (relative to the working folder; a file of a
//                               themes folder, of bounded size)
//   [WidgetColor]
//   CEditColorRGB=RRGGBB        edit fields
//   CListBoxColorRGB=RRGGBB     lists
//   CRichEditCtrlColorRGB=...   the joke view
//   TitreBlagueRGB=...          the joke title
//   InfoRechercheRGB=...        the search status line
//   InfoBaseRGB=...             the database status line
//   ThemeRGB=...                the theme name
//   [Window]
//   RoundedCorners=n            kept (0 to 200); the window stays rectangular
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <optional>

// Colours are 32-bit values with red in the lowest byte, then green, then blue.
using COLORREF = quint32;
inline COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | COLORREF(g & 0xFF) << 8 | COLORREF(b & 0xFF) << 16;
}
inline int GetRValue(COLORREF c) { return int(c & 0xFF); }
inline int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
inline int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }
inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

class CTheme {
public:
    // Each value of a theme file is read into a buffer of this size.
    static constexpr std::size_t kValueSize = 260;

    CTheme();
    virtual ~CTheme();

    // Back to the application's colours as they are now: button face for the
    // background, base for edits, lists and the view, window text for the
    // four labels.
    void Reset();
    // Reset, then the file at `path` (single-byte code page) when it is not
    // null and a file exists there. Nothing is reported: what cannot be read
    // keeps its default.
    void Load(const char* path);
    // The picture of a file (any format the image loader knows: PNG, JPEG,
    // BMP, GIF, SVG, ...), or a null image. Refused before any decoding: a
    // file over kMaxPictureBytes, a picture whose header gives no size or a
    // side over kMaxPictureSide pixels, a compressed SVG, and an SVG that
    // names anything outside itself (an <image>, a link to another file).
    static QImage LoadPicture(const QString& path);
    // Whether `path` is a regular file inside one of the themes folders the
    // program lists (links resolved): the only pictures a theme may name.
    static bool InThemeFolders(const QString& path);
    static constexpr qint64 kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 4096;

    QBrush m_brBackground;
    QBrush m_brEdit;
    QBrush m_brListBox;
    COLORREF m_crRichEditBk = 0;
    COLORREF m_crTitle = 0;
    COLORREF m_crSearchInfo = 0;
    COLORREF m_crDatabaseInfo = 0;
    COLORREF m_crThemeName = 0;
    int m_nRoundedCorners = 0;

    // The least contrast every colour the program picks itself (search marks,
    // links, placeholders, disabled texts) reaches on its background: 4.5:1,
    // or 7:1 for a high-contrast theme, one that gives the window's
    // background and whose four label colours all reach 7:1 on it, so that
    // what the program adds keeps the theme's own level.
    double ContrastTarget() const;

    // Which backgrounds the theme itself gave (the others are the
    // application's own, with text colours to match). Where a theme gives
    // one, the text on it is drawn in black or white, whichever reads better.
    bool m_bBackgroundGiven = false;
    bool m_bEditGiven = false;
    bool m_bListBoxGiven = false;
    bool m_bRichEditGiven = false;
};

namespace Theme {

// A colour value of a theme file, read the way the format says: a value that
// reads as the decimal -1 (leading blanks, a sign, digits up to the first
// other character) means "not given"; anything else is a hexadecimal RRGGBB
// (a "0x" allowed, upper or lower case, read into 32 bits, the top byte
// ignored). A value with no hexadecimal digit at all gives no colour either.
std::optional<COLORREF> ParseColour(const char* value);

// The relative luminance and contrast ratio of the WCAG 2.x formula.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever contrasts more with `background`.
QColor ReadableTextOn(const QColor& background);

// The contrast a text must reach on its background, and the one a
// high-contrast theme keeps.
constexpr double kReadableRatio = 4.5;
constexpr double kHighContrastRatio = 7.0;

// `colour` made to reach `ratio` against `background` with the least change
// of lightness: same hue and saturation, lighter on a dark background, darker
// on a light one. A colour that reaches it already is kept as it is; where no
// lightness reaches it, the answer is black or white, whichever contrasts more.
QColor WithContrast(const QColor& colour, const QColor& background, double ratio);
// The colour a brush looks like from afar: its colour, or the average of
// its picture.
QColor AverageColour(const QBrush& brush);
QColor AverageColour(const QImage& image);

} // namespace Theme
