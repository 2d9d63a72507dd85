// The theme record: the brushes and colours the windows paint with. The main
// window owns the one instance; the secondary dialogs borrow a pointer to it.
#pragma once

#include <QBrush>
#include <QtGlobal>

// Colours are 32-bit values with red in the lowest byte, then green, then blue.
using COLORREF = quint32;
inline COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | COLORREF(g & 0xFF) << 8 | COLORREF(b & 0xFF) << 16;
}

class CTheme {
public:
    CTheme();
    virtual ~CTheme();

    // Back to the system's colours.
    void Reset();

    QBrush m_brBackground;
    QBrush m_brEdit;
    QBrush m_brListBox;
    COLORREF m_crRichEditBk = 0;
    COLORREF m_crTitle = 0;
    COLORREF m_crSearchInfo = 0;
    COLORREF m_crDatabaseInfo = 0;
    COLORREF m_crThemeName = 0;
};
