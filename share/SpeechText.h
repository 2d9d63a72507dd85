// What is said when a joke is read aloud: the title, a short pause, then the
// text, cut into parts wherever a reader would pause and a voice would
// otherwise say a word for the sign (the dashes that open the lines of a
// dialogue, the French quotation marks).
#pragma once

#include <QList>
#include <QString>

namespace Share {

struct SpeechPart {
    int pauseBeforeMs = 0; // silence before this part
    QString text;
    bool operator==(const SpeechPart& other) const
    {
        return pauseBeforeMs == other.pauseBeforeMs && text == other.text;
    }
};

// The pause between the title and the text, and at a dash or a quotation
// mark or a line break inside the text.
constexpr int kTitlePauseMs = 700;
constexpr int kSignPauseMs = 350;

// The parts in order: the title first (no pause before it), then the text.
// A line break, the em dash, a dash standing alone between blanks (en dash or
// hyphen: a dialogue line or an aside, not a compound word), « and » end a
// part; in the title they are only left unsaid. Blanks run together; the
// punctuation that follows a sign ("« Partout » ?") ends the part before it;
// parts left with nothing to say (only blanks or punctuation) are dropped.
QList<SpeechPart> SpeechParts(const QString& title, const QString& text);

} // namespace Share
