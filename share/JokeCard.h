// A joke as a picture to share in a chat: its title, its text on a panel in
// the view's colour, and the footer line naming the web site, laid out on the
// theme's background (a tiled picture tiles) in the view's font face. The
// card is kCardWidth pixels wide and as high as its text needs: every line is
// drawn whole, a word too long for a line is broken rather than cut.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class CTheme;

namespace Share {

// The card's width in pixels at a device pixel ratio of 1.
constexpr int kCardWidth = 1080;

struct CardContent {
    QString title;
    QString text; // line breaks as '\n'
    QString footer;
};

struct JokeCard {
    // kCardWidth × ratio pixels wide, with that device pixel ratio.
    QImage image;
    // Lines the layout made (title, text and footer), and those drawn, each
    // whole inside the picture and inside its area (the text's panel for the
    // text). Equal unless a line was cut.
    int laidOutLines = 0;
    int drawnLines = 0;
    // Each drawn line's box, in card pixels (ratio 1).
    QList<QRectF> lineBoxes;
    // And its text, as drawn (French spacing applied).
    QList<QString> lineTexts;
    // The text's panel, in card pixels.
    QRectF panel;
};

// "Retrouvez Quolibrac sur " and the web site, as the copied text ends.
QString CardFooter();

// The view's font face, style and weight, at the card's size: its pixel
// size times 2.5, between 28 and 64 pixels.
QFont CardFont(const QFont& viewFont);

// Renders the card with `theme`'s background and colours at `ratio` (the
// screen's device pixel ratio; at least 1).
JokeCard RenderJokeCard(const CardContent& content, const CTheme& theme, const QFont& viewFont, qreal ratio);

// A file name for the card of the joke `title`: the title made safe for any
// file system (no folder separators, no characters that Windows file systems
// refuse, no control characters, no leading dot or dash, no trailing dot or
// blank, not a reserved device name, at most 80 characters), "blague" when
// nothing is left, then ".png".
QString CardFileName(const QString& title);

// Where the card of the joke `title` is offered to be saved: in the user's
// pictures folder `pictures` when it exists, else in `home`.
QString SuggestedCardPath(const QString& pictures, const QString& home, const QString& title);

// Writes `card` at `path` as a PNG file, whole or not at all: a file of that
// name stays as it was until the new picture is complete. Answers true when
// written; else false with `failure` set to the message to show.
bool SaveJokeCard(const QImage& card, const QString& path, QString& failure);

} // namespace Share
