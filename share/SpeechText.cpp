#include "share/SpeechText.h"

namespace Share {

namespace {

const QChar kEmDash(0x2014);
const QChar kEnDash(0x2013);
const QChar kOpenQuote(0x00AB);
const QChar kCloseQuote(0x00BB);

bool IsBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

// A dash that stands alone: at the start or end of the text, or with a blank
// on either side; "peut-être" and "Jean–Paul" keep theirs.
bool IsLoneDash(const QString& text, int at)
{
    const QChar c = text.at(at);
    if (c == kEmDash)
        return true;
    if (c != kEnDash && c != QLatin1Char('-'))
        return false;
    const bool blankBefore = at == 0 || IsBlank(text.at(at - 1));
    const bool blankAfter = at + 1 >= text.size() || IsBlank(text.at(at + 1));
    // An en dash with a blank on one side opens a line or an aside; a
    // hyphen does only with blanks on both sides ("-5" and "peut-être" stay).
    if (c == kEnDash)
        return blankBefore || blankAfter;
    return blankBefore && blankAfter;
}

// The part as said: blanks run together, no leading punctuation, nothing
// when no letter or digit is left.
QString Clean(const QString& raw)
{
    QString text = raw;
    for (QChar& c : text) {
        if (IsBlank(c))
            c = QLatin1Char(' ');
    }
    text = text.simplified();
    int start = 0;
    while (start < text.size() && (text.at(start).isPunct() || text.at(start) == QLatin1Char(' ')))
        ++start;
    text = text.mid(start);
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return text;
    }
    return QString();
}

bool IsSign(const QString& text, int at)
{
    const QChar c = text.at(at);
    return c == kOpenQuote || c == kCloseQuote || IsLoneDash(text, at);
}

// Punctuation that opens a piece once a sign is gone ("« Partout » ?",
// "« Bonjour », dit-il") ends the part before it, as it would be read.
void MoveLeadingPunctuation(QString& piece, SpeechPart& previous)
{
    QString moved;
    int at = 0;
    while (at < piece.size() && (IsBlank(piece.at(at)) || piece.at(at).isPunct())) {
        if (!IsBlank(piece.at(at)))
            moved += piece.at(at);
        ++at;
    }
    if (moved.isEmpty())
        return;
    piece = piece.mid(at);
    // French spacing: a blank before the high signs, none before the others.
    const QChar first = moved.front();
    const bool high = first == QLatin1Char('?') || first == QLatin1Char('!') || first == QLatin1Char(':')
        || first == QLatin1Char(';');
    previous.text += (high ? QStringLiteral(" ") : QString()) + moved;
}

} // namespace

QList<SpeechPart> SpeechParts(const QString& title, const QString& text)
{
    QList<SpeechPart> parts;
    // The title is one part: its signs are only left unsaid.
    QString heading = title;
    for (int i = 0; i < heading.size(); ++i) {
        if (IsSign(title, i))
            heading[i] = QLatin1Char(' ');
    }
    heading = Clean(heading);
    if (!heading.isEmpty())
        parts.append({0, heading});
    const int firstOfText = int(parts.size());

    // Cut the text at every line break and every sign that stands for a
    // pause.
    QList<QString> pieces;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || IsSign(text, i)) {
            pieces << current;
            current.clear();
            continue;
        }
        current += c;
    }
    pieces << current;

    for (QString piece : pieces) {
        if (parts.size() > firstOfText)
            MoveLeadingPunctuation(piece, parts.last());
        const QString said = Clean(piece);
        if (said.isEmpty())
            continue;
        const int pause = parts.size() > firstOfText ? kSignPauseMs : (parts.isEmpty() ? 0 : kTitlePauseMs);
        parts.append({pause, said});
    }
    return parts;
}

} // namespace Share
