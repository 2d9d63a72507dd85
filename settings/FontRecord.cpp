#include "settings/FontRecord.h"

#include "base/Text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cstring>
#include <vector>
#include <string>

namespace {
// A piece that is nothing but a whole number, blanks and a sign allowed.
bool IsNumber(const std::string& piece)
{
    std::size_t i = 0;
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\t'))
        ++i;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-'))
        ++i;
    const std::size_t digits = i;
    while (i < piece.size() && piece[i] >= '0' && piece[i] <= '9')
        ++i;
    if (i == digits)
        return false;
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\t'))
        ++i;
    return i == piece.size();
}

int ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? qRound(dpi) : 96;
}
} // namespace

QFont FontFromLogicalHeight(QFont font, int height)
{
    if (height < 0) {
        font.setPixelSize(qMin(-height, 1000));
    } else if (height > 0) {
        // A cell height: the character height is what remains without the
        // internal leading.
        height = qMin(height, 1000);
        font.setPixelSize(height);
        const int cell = QFontMetrics(font).height();
        if (cell > height)
            font.setPixelSize(qMax(1, height * height / cell));
    }
    return font;
}

QFont CFontRecord::ToQFont() const
{
    QFont font;
    if (m_szFaceName[0] != '\0')
        font.setFamily(Text::FromCp1252(m_szFaceName));
    if (m_nWeight > 0)
        font.setWeight(QFont::Weight(qBound(1, m_nWeight, 1000)));
    font.setItalic(m_bItalic != 0);
    return FontFromLogicalHeight(font, m_nHeight);
}

CFontRecord CFontRecord::FromQFont(const QFont& font)
{
    CFontRecord record;
    Text::SafeCopy(record.m_szFaceName, font.family());
    record.m_nWeight = font.weight();
    record.m_bItalic = font.italic() ? 1 : 0;
    if (font.pixelSize() > 0)
        record.m_nHeight = -font.pixelSize();
    else
        record.m_nHeight = -qRound(font.pointSizeF() * ScreenDpi() / 72.0);
    record.m_nCharSet = 0;
    return record;
}

void CFontRecord::Format(char* out, std::size_t size) const
{
    // A record without a face is no font: its numbers alone would read back
    // as a face named after the first of them.
    if (m_szFaceName[0] == '\0') {
        if (size > 0)
            out[0] = '\0';
        return;
    }
    Text::SafeFormat(out, size, "%s;%d;%d;%d;%d", m_szFaceName, m_nWeight, int(m_bItalic), m_nHeight,
                     int(m_nCharSet));
}

CFontRecord CFontRecord::Parse(const char* text)
{
    std::vector<std::string> pieces;
    std::string current;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == ';') {
            if (!current.empty())
                pieces.push_back(current);
            current.clear();
        } else {
            current += *p;
        }
    }
    if (!current.empty())
        pieces.push_back(current);

    CFontRecord record;
    // No face is named by a bare number: a value that starts with one lost
    // its face (older versions wrote ";0;0;0;0" for a record without one),
    // and its numbers are the weight, the italic flag, the height and the
    // character set.
    // A face of blanks alone is no face either. Both are judged on the part
    // of the face the record keeps, since that part is what is written back:
    // a long face cut to blanks or to a bare number would otherwise read back,
    // at the next start, as no face and with its numbers shifted.
    std::size_t next = 0;
    if (!pieces.empty() && !IsNumber(pieces[0])) {
        const std::string kept = pieces[0].substr(0, sizeof record.m_szFaceName - 1);
        if (kept.find_first_not_of(" \t") != std::string::npos && !IsNumber(kept))
            Text::SafeCopy(record.m_szFaceName, kept.c_str());
        ++next;
    }
    if (pieces.size() > next)
        record.m_nWeight = Text::LeadingInt(pieces[next].c_str());
    if (pieces.size() > next + 1)
        record.m_bItalic = static_cast<unsigned char>(Text::LeadingInt(pieces[next + 1].c_str()));
    if (pieces.size() > next + 2)
        record.m_nHeight = Text::LeadingInt(pieces[next + 2].c_str());
    if (pieces.size() > next + 3)
        record.m_nCharSet = static_cast<unsigned char>(Text::LeadingInt(pieces[next + 3].c_str()));
    return record;
}

bool CFontRecord::operator==(const CFontRecord& other) const
{
    return std::strcmp(m_szFaceName, other.m_szFaceName) == 0 && m_nWeight == other.m_nWeight
        && m_bItalic == other.m_bItalic && m_nHeight == other.m_nHeight && m_nCharSet == other.m_nCharSet;
}
