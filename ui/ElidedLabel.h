// A one-line text that never shows clipped: when its text is wider than the
// label, it is shortened with "…" and the whole text goes to its tooltip.
// The text itself (text(), and what a screen reader reads) stays whole.
#pragma once

#include <QLabel>

class CElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The part of the text to shorten first (from its end, the rest kept
    // whole), such as the search text quoted in a status line; -1 for none:
    // the text is then shortened at its end.
    void SetElidable(qsizetype start, qsizetype length);
    // The text as drawn for the label's current width.
    QString DisplayedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qsizetype m_elideStart = -1;
    qsizetype m_elideLength = 0;
};
