/*
 * Draws a joke as a picture card and names and saves its file. RenderJokeCard lays out the title,
 * each paragraph and the footer as separate Blocks through LayOut. It sums their heights to fix
 * the card's height, then paints the background, the rounded panel and each line that fits whole.
 * The fonts all derive from CardFont. CardFileName and SuggestedCardPath build the path offered
 * for saving, and SaveJokeCard writes the picture through QSaveFile.
 */
#include "share/JokeCard.h"

#include "base/Text.h"

#include "BuildConfig.h"
#include "themes/Theme.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Share {

namespace {

// Card pixels.
constexpr qreal kMargin = 56;  // around everything
constexpr qreal kPadding = 44; // inside the panel
constexpr qreal kGap = 36;     // between the title, the panel and the footer
constexpr qreal kPanelRadius = 24;

// One block of text (a title line, a paragraph, the footer) laid out in a
// width, its lines placed from y = 0.
struct Block {
    // Held by pointer so a Block can move into a vector while its lines stay usable for drawing
    // after layout.
    std::unique_ptr<QTextLayout> layout;
    // The lines' heights plus the spacing between them, with none after the last line.
    qreal height = 0;
};

Block LayOut(const QString& text, const QFont& font, qreal width, bool centred)
{
    Block block;
    block.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    block.layout->setTextOption(option);
    // Extra space between lines is 20% of the font's pixel size, e.g. 8 pixels for a 40-pixel
    // font.
    const qreal spacing = std::round(QFontInfo(font).pixelSize() * 0.2);
    qreal y = 0;
    block.layout->beginLayout();
    for (;;) {
        QTextLine line = block.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // A centred line is offset by half the width it leaves free. The max keeps the offset at
        // zero when a line fills the width.
        const qreal x = centred ? std::max<qreal>(0, (width - line.naturalTextWidth()) / 2) : 0;
        line.setPosition(QPointF(x, y));
        y += line.height() + spacing;
    }
    block.layout->endLayout();
    // The loop added one spacing too many after the last line, so it is taken back here. A layout
    // with no lines has height 0.
    block.height = block.layout->lineCount() > 0 ? y - spacing : 0;
    return block;
}

QFont WithPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    // The same line breaks whatever device measures the text.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QString CardFooter()
{
    return QStringLiteral("Retrouvez Quolibrac sur " QL_WEB_URL);
}

QFont CardFont(const QFont& viewFont)
{
    const int viewPixels = QFontInfo(viewFont).pixelSize();
    // Example: a 16-pixel view font gives 40 pixels. A 10-pixel font gives 25, raised to 28, and a
    // 30-pixel font gives 75, capped at 64.
    const int pixels = std::clamp(int(std::lround(viewPixels * 2.5)), 28, 64);
    QFont font = WithPixelSize(viewFont, pixels);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

JokeCard RenderJokeCard(const CardContent& content, const CTheme& theme, const QFont& viewFont, qreal ratio)
{
    // A ratio below 1 is raised to 1, so the picture is never narrower than kCardWidth pixels.
    ratio = std::max<qreal>(1, ratio);
    const QFont textFont = CardFont(viewFont);
    const int textPixels = textFont.pixelSize();
    // The title is 1.25 times the text size and bold; the footer is 0.7 times but at least 20.
    // With 40-pixel text: title 50, footer 28.
    QFont titleFont = WithPixelSize(textFont, int(std::lround(textPixels * 1.25)));
    titleFont.setWeight(QFont::Bold);
    const QFont footerFont = WithPixelSize(textFont, std::max(20, int(std::lround(textPixels * 0.7))));

    // With the card pixels above: 1080 - 112 = 968 for the title and footer, 968 - 88 = 880 for
    // the text inside the panel.
    const qreal outerWidth = kCardWidth - 2 * kMargin;
    const qreal innerWidth = outerWidth - 2 * kPadding;

    // French spacing: no "?" or "»" alone at the start of a line.
    auto spaced = [](const QString& text, const QFont& font) {
        // Tells FrenchSpacing whether the font has a glyph for U+202F, the narrow no-break space.
        return Text::FrenchSpacing(text, QFontMetrics(font).inFontUcs4(0x202F));
    };
    Block title = LayOut(spaced(content.title, titleFont), titleFont, outerWidth, true);
    std::vector<Block> paragraphs;
    const qreal paragraphGap = std::round(textPixels * 0.2);
    qreal textHeight = 0;
    // Each '\n' starts a separate Block, with paragraphGap between Blocks. Split always yields at
    // least one piece, so the loop runs at least once.
    for (const QString& paragraph : spaced(content.text, textFont).split(QLatin1Char('\n'))) {
        // An empty line keeps its height.
        paragraphs.push_back(LayOut(paragraph.isEmpty() ? QStringLiteral(" ") : paragraph, textFont, innerWidth,
                                    false));
        textHeight += paragraphs.back().height + paragraphGap;
    }
    // Removes the gap added after the last paragraph.
    textHeight -= paragraphGap;
    Block footer = LayOut(content.footer, footerFont, outerWidth, true);

    JokeCard card;
    const qreal titleTop = kMargin;
    // An empty title, whose height is 0, takes no gap: the panel then starts at the top margin.
    const qreal panelTop = titleTop + (title.height > 0 ? title.height + kGap : 0);
    card.panel = QRectF(kMargin, panelTop, outerWidth, textHeight + 2 * kPadding);
    const qreal footerTop = card.panel.bottom() + kGap;
    // The height in card pixels is rounded up. `whole` is then taken from the image's own height,
    // so the painted background covers every pixel row.
    const int height = int(std::ceil(footerTop + footer.height + kMargin));

    // Example: at a ratio of 1.5 the picture is 1620 pixels wide.
    card.image = QImage(int(std::lround(kCardWidth * ratio)), int(std::ceil(height * ratio)),
                        QImage::Format_ARGB32_Premultiplied);
    card.image.setDevicePixelRatio(ratio);
    const QRectF whole(0, 0, kCardWidth, card.image.height() / ratio);

    QPainter painter(&card.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background as the window shows it: a picture tiles from the
    // top-left corner.
    painter.fillRect(whole, theme.m_brBackground.style() == Qt::NoBrush ? QBrush(Qt::white) : theme.m_brBackground);
    const QColor panelColour = ToQColor(theme.m_crRichEditBk);
    QPainterPath panelPath;
    panelPath.addRoundedRect(card.panel, kPanelRadius, kPanelRadius);
    painter.fillPath(panelPath, panelColour);

    auto draw = [&](const Block& block, const QPointF& origin, const QColor& colour, const QRectF& area) {
        painter.setPen(colour);
        for (int i = 0; i < block.layout->lineCount(); ++i) {
            const QTextLine line = block.layout->lineAt(i);
            // Every line is counted before the test, so laidOutLines minus drawnLines is the
            // number of lines left out.
            ++card.laidOutLines;
            const QRectF box = line.naturalTextRect().translated(origin);
            if (!area.contains(box) || !whole.contains(box))
                continue; // would be cut: counted, not drawn
            line.draw(&painter, origin);
            ++card.drawnLines;
            card.lineBoxes << box;
            card.lineTexts << block.layout->text().mid(line.textStart(), line.textLength());
        }
    };
    // Title and footer lines must stay between the side margins, over the card's full height.
    const QRectF body = whole.adjusted(kMargin, 0, -kMargin, 0);
    draw(title, QPointF(kMargin, titleTop), ToQColor(theme.m_crTitle), body);
    QPointF at(card.panel.left() + kPadding, card.panel.top() + kPadding);
    // The extra half pixel at the bottom keeps a last line whose box ends just past the padding
    // counted as inside.
    const QRectF inside = card.panel.adjusted(kPadding, kPadding, -kPadding, -kPadding).adjusted(0, 0, 0, 0.5);
    // The text colour is chosen for the panel colour it sits on rather than taken from the theme.
    const QColor textColour = Theme::ReadableTextOn(panelColour);
    for (const Block& paragraph : paragraphs) {
        draw(paragraph, at, textColour, inside);
        // Steps by the same amounts as the textHeight sum, so the lines land inside the panel
        // sized from it.
        at.ry() += paragraph.height + paragraphGap;
    }
    draw(footer, QPointF(kMargin, footerTop), ToQColor(theme.m_crDatabaseInfo), body);
    painter.end();
    return card;
}

QString CardFileName(const QString& title)
{
    QString name;
    for (const QChar c : title) {
        // Control characters, DEL and the characters Windows refuses all become blanks.
        // simplified() then folds runs of blanks into one and trims the ends.
        const bool refused = c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += refused ? QLatin1Char(' ') : c;
    }
    name = name.simplified();
    // The cut counts UTF-16 units and can split a surrogate pair, so a lone high surrogate left at
    // the end is removed.
    name = name.left(80);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    // No hidden file, nothing a command would take for an option, nothing
    // Windows drops at the end.
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front() == QLatin1Char('-') || name.front() == QLatin1Char(' ')))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back() == QLatin1Char(' ')))
        name.chop(1);
    // Example: a title of only dots and dashes leaves nothing and gives "blague.png".
    if (name.isEmpty())
        return QStringLiteral("blague.png");
    // Matched before ".png" is added, with or without an extension and in any case. "COM1" gives
    // "blague COM1.png", and "Con.txt" gives "blague Con.txt.png".
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        name.prepend(QStringLiteral("blague "));
    return name + QStringLiteral(".png");
}

QString SuggestedCardPath(const QString& pictures, const QString& home, const QString& title)
{
    // An empty or missing pictures folder falls back to `home`.
    const QString folder = pictures.isEmpty() || !QDir(pictures).exists() ? home : pictures;
    return QDir(folder).filePath(CardFileName(title));
}

bool SaveJokeCard(const QImage& card, const QString& path, QString& failure)
{
    QSaveFile file(path);
    // QSaveFile writes elsewhere and replaces `path` only on commit. Any failing step stops the
    // chain and leaves an existing file untouched.
    if (file.open(QIODevice::WriteOnly) && card.save(&file, "PNG") && file.commit())
        return true;
    failure = QStringLiteral("L'image n'a pas pu être enregistrée dans <%1>.\n%2")
                  .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

} // namespace Share
