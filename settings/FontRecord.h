// The font of the joke view as the settings keep it: five values (face,
// weight, italic, height in logical units, character set) and the QFont they
// stand for.
#pragma once

#include <QFont>

// A font from a Windows-style logical height: negative is the character height
// in pixels, positive the cell height (character height plus internal
// leading), 0 the font's default size.
QFont FontFromLogicalHeight(QFont font, int height);

struct CFontRecord {
    char m_szFaceName[32] = {};
    int m_nWeight = 0; // 100..900, 400 normal, 700 bold; 0 the default
    unsigned char m_bItalic = 0;
    int m_nHeight = 0; // < 0 character height in pixels, > 0 cell height, 0 default
    unsigned char m_nCharSet = 0;

    // The QFont for the screen.
    QFont ToQFont() const;
    // The record of a QFont (character set 0: Qt fonts carry none).
    static CFontRecord FromQFont(const QFont& font);

    // "face;weight;italic;height;charset", and its tolerant reading: runs of
    // semicolons count as one, leading ones are skipped, a missing or
    // non-numeric piece reads as 0, a long face name is cut. A first piece
    // that is a bare number is no face: the value has none; nor is one whose
    // cut leaves only blanks or a bare number. A record without
    // a face is formatted as an empty value, which reads back as no font.
    void Format(char* out, std::size_t size) const;
    static CFontRecord Parse(const char* text);

    bool operator==(const CFontRecord& other) const;
};
