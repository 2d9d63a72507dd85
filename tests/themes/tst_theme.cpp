// The theme record without any window: colour values, the keys of a theme
// file, its pictures, and the contrast rule.
#include "tests/base/TestBase.h"
#include "themes/Theme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPalette>
#include <QTest>

namespace {
// Application colours no theme of the tests uses, so that a default is told
// apart from a colour that was read.
const QColor kButtonFace(0xC1, 0xC2, 0xC3);
// The default of the edit, list box and rich edit colours, as Defaults() lists it.
const QColor kBase(0xF1, 0xF2, 0xF3);
// The default of the four label colours: title, search info, database info and theme name.
const QColor kWindowText(0x11, 0x12, 0x13);

// A 1x1 GIF, red (Qt has no GIF writer).
const QByteArray kRedGif = QByteArray::fromHex("474946383961010001008000"
                                               "00ff00000000ff"
                                               "2c00000000010001000002024401003b");

// A 2x2 picture: red, green / blue, white.
QImage Checker()
{
    // Each quarter has its own colour, so both the top-left pixel and how the picture repeats when
    // tiled can be checked.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::green);
    image.setPixelColor(0, 1, Qt::blue);
    image.setPixelColor(1, 1, Qt::white);
    return image;
}

// Encodes into memory through a QBuffer. qFatal stops the whole run when a format cannot be
// written, so a row never goes on with empty bytes.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode a test picture as %s", format);
    return bytes;
}

// The rectangle covers the whole 8x4 picture, so the top-left pixel is green.
const QByteArray kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'>"
                        "<rect width='8' height='4' fill='#00ff00'/></svg>";

// Turns the record's COLORREF, which has red in the lowest byte as everyKey shows, into a QColor
// so comparisons can use names like "#rrggbb".
QColor Colour(COLORREF c) { return ToQColor(c); }

// The record's fields as text, for whole-record comparisons.
QStringList Fields(const CTheme& t)
{
    // A picture brush shows as the word "picture"; any other brush shows as its colour's
    // lower-case "#rrggbb" name.
    auto brush = [](const QBrush& b) {
        return b.style() == Qt::TexturePattern ? QStringLiteral("picture") : b.color().name();
    };
    // Eight entries in a fixed order: background, edit, list box, rich edit, title, search info,
    // database info, theme name. Defaults() and everyKey index into this same order.
    return {brush(t.m_brBackground), brush(t.m_brEdit), brush(t.m_brListBox), Colour(t.m_crRichEditBk).name(),
            Colour(t.m_crTitle).name(), Colour(t.m_crSearchInfo).name(), Colour(t.m_crDatabaseInfo).name(),
            Colour(t.m_crThemeName).name()};
}

QStringList Defaults()
{
    // Same order as Fields: button face for the background, base for the three text areas, window
    // text for the four labels.
    return {kButtonFace.name(), kBase.name(), kBase.name(), kBase.name(), kWindowText.name(),
            kWindowText.name(), kWindowText.name(), kWindowText.name()};
}

// A theme file holding one colour key, TitreBlagueRGB, with this value line
// (none at all when null).
QByteArray TitleTheme(const QByteArray* value)
{
    // The section header is always written, so a null value tests a missing key and not a missing
    // section.
    QByteArray file = "[WidgetColor]\n";
    if (value)
        file += "TitreBlagueRGB=" + *value + "\n";
    return file;
}
} // namespace

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Sets three palette colours that no test theme uses, so a default can be told apart from
        // a value that was read.
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Button, kButtonFace);
        palette.setColor(QPalette::Base, kBase);
        palette.setColor(QPalette::WindowText, kWindowText);
        QGuiApplication::setPalette(palette);
    }

    // The defaults are copied from the palette when Reset runs: a later palette change only
    // reaches the record through the next Reset.
    void resetTakesTheApplicationColoursOfTheMoment()
    {
        CTheme theme;
        QCOMPARE(Fields(theme), Defaults());
        QPalette dark = QGuiApplication::palette();
        dark.setColor(QPalette::Button, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        // The current palette is kept so it can be put back, and later tests still get the colours
        // set in initTestCase.
        const QPalette before = QGuiApplication::palette();
        QGuiApplication::setPalette(dark);
        // Not followed until the next reset.
        QCOMPARE(Fields(theme), Defaults());
        theme.Reset();
        // The palette is restored before the comparison, so the dark values seen here can only be
        // the copies Reset took.
        QGuiApplication::setPalette(before);
        QCOMPARE(Fields(theme), (QStringList{"#202020", "#303030", "#303030", "#303030", "#eeeeee", "#eeeeee", "#eeeeee", "#eeeeee"}));
    }

    void colourValues_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QColor>("colour"); // when given
        QTest::newRow("RRGGBB") << QByteArray("FF8000") << true << QColor(0xFF, 0x80, 0x00);
        QTest::newRow("0x, lower case") << QByteArray("0xff8000") << true << QColor(0xFF, 0x80, 0x00);
        QTest::newRow("0X") << QByteArray("0X00FF00") << true << QColor(0x00, 0xFF, 0x00);
        // Parsed as the number 0x123, so with RRGGBB digit order that is red 00, green 01, blue
        // 23.
        QTest::newRow("123 is hexadecimal") << QByteArray("123") << true << QColor(0x00, 0x01, 0x23);
        QTest::newRow("0 is black") << QByteArray("0") << true << QColor(0, 0, 0);
        QTest::newRow("-1 is off") << QByteArray("-1") << false << QColor();
        QTest::newRow("blanks, -1 and more") << QByteArray("  -1xyz") << false << QColor();
        // The digits after the minus give 1, so this is -1 and the colour counts as off.
        QTest::newRow("-01 reads as -1") << QByteArray("-01") << false << QColor();
        QTest::newRow("no hexadecimal digit") << QByteArray("xyz") << false << QColor();
        QTest::newRow("a sign alone") << QByteArray("-") << false << QColor();
        QTest::newRow("empty") << QByteArray("") << false << QColor();
        // Only the 0 is read, as no hexadecimal digit follows the x.
        QTest::newRow("0x and nothing: the 0") << QByteArray("0x") << true << QColor(0, 0, 0);
        QTest::newRow("digits up to the first other") << QByteArray("ff8000zz") << true << QColor(0xFF, 0x80, 0x00);
        // The number 0x12FF8000 loses its top byte, leaving FF8000.
        QTest::newRow("top byte ignored") << QByteArray("12ff8000") << true << QColor(0xFF, 0x80, 0x00);
        QTest::newRow("past 32 bits: the low ones") << QByteArray("abcdef0123ff8000") << true
                                                    << QColor(0xFF, 0x80, 0x00);
        // Like "%x", a minus sign negates (in 32 bits).
        QTest::newRow("-2") << QByteArray("-2") << true << QColor(0xFF, 0xFF, 0xFE);
        // A plus sign is accepted and has no effect on the value.
        QTest::newRow("plus sign") << QByteArray("+0000ff") << true << QColor(0x00, 0x00, 0xFF);
    }
    void colourValues()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, given);
        QFETCH(QColor, colour);
        // An empty optional stands for "no colour given"; the file-based check below must agree
        // with it.
        const std::optional<COLORREF> parsed = Theme::ParseColour(value.constData());
        QCOMPARE(parsed.has_value(), given);
        if (given)
            QCOMPARE(Colour(*parsed), colour);

        // The same value read from a theme file.
        TempWorkDir dir;
        dir.Write(QStringLiteral("t.ini"), TitleTheme(&value));
        CTheme theme;
        theme.Load("t.ini");
        // A value that is not given leaves the title at its default, kWindowText.
        QCOMPARE(Colour(theme.m_crTitle), given ? colour : kWindowText);
    }

    void colourFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QColor>("title");
        QTest::newRow("missing key") << TitleTheme(nullptr) << kWindowText;
        // The right key in another section is ignored.
        QTest::newRow("missing section") << QByteArray("[Background]\nTitreBlagueRGB=FF0000\n") << kWindowText;
        // Section and key names are matched whatever their case.
        QTest::newRow("names in another case") << QByteArray("[widgetcolor]\ntitreblaguergb=00FF00\n")
                                               << QColor(0, 0xFF, 0);
        // The blanks around the key and the value are dropped, and the quotes around the value are
        // removed.
        QTest::newRow("blanks around, quotes") << QByteArray("[WidgetColor]\n TitreBlagueRGB =  \"0000FF\" \n")
                                               << QColor(0, 0, 0xFF);
        // Only 259 characters of a value count: 255 zeros and "FF80" of "FF8000".
        QTest::newRow("over 259 characters") << QByteArray("[WidgetColor]\nTitreBlagueRGB=" + QByteArray(255, '0')
                                                           + "FF8000\n")
                                             << QColor(0x00, 0xFF, 0x80);
        // 253 zeros and the six digits make 259 characters exactly, so all of FF8000 is read.
        QTest::newRow("259 characters exactly") << QByteArray("[WidgetColor]\nTitreBlagueRGB=" + QByteArray(253, '0')
                                                              + "FF8000\n")
                                                << QColor(0xFF, 0x80, 0x00);
    }
    void colourFromTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QColor, title);
        TempWorkDir dir;
        dir.Write(QStringLiteral("t.ini"), file);
        CTheme theme;
        theme.Load("t.ini");
        QCOMPARE(Colour(theme.m_crTitle), title);
    }

    void everyKey()
    {
        TempWorkDir dir;
        dir.Write(QStringLiteral("all.ini"), "[Background]\n"
                                             "DlgBkColorRGB=102030\n"
                                             "[WidgetColor]\n"
                                             "CEditColorRGB=405060\n"
                                             "CListBoxColorRGB=708090\n"
                                             "CRichEditCtrlColorRGB=A0B0C0\n"
                                             "TitreBlagueRGB=D0E0F0\n"
                                             "InfoRechercheRGB=010203\n"
                                             "InfoBaseRGB=040506\n"
                                             "ThemeRGB=070809\n"
                                             "[Window]\n"
                                             "RoundedCorners=12\n");
        CTheme theme;
        theme.Load("all.ini");
        // Every field is read, and RoundedCorners is read as decimal 12.
        QCOMPARE(Fields(theme), (QStringList{"#102030", "#405060", "#708090", "#a0b0c0", "#d0e0f0", "#010203", "#040506", "#070809"}));
        QCOMPARE(theme.m_brBackground.style(), Qt::SolidPattern);
        QCOMPARE(theme.m_nRoundedCorners, 12);
        // Each brush colour found in the file sets its given flag.
        QVERIFY(theme.m_bBackgroundGiven && theme.m_bEditGiven && theme.m_bListBoxGiven && theme.m_bRichEditGiven);
        // Red in the lowest byte.
        QCOMPARE(theme.m_crTitle, COLORREF(0xF0E0D0));

        // A theme of some keys: nothing of the earlier one survives.
        dir.Write(QStringLiteral("some.ini"), "[WidgetColor]\nCListBoxColorRGB=112233\nInfoBaseRGB=445566\n");
        // Loading a second theme starts from the defaults again: only the two keys of some.ini
        // differ from them.
        theme.Load("some.ini");
        QStringList expected = Defaults();
        expected[2] = QStringLiteral("#112233");
        expected[6] = QStringLiteral("#445566");
        QCOMPARE(Fields(theme), expected);
        QVERIFY(!theme.m_bBackgroundGiven && !theme.m_bEditGiven && theme.m_bListBoxGiven && !theme.m_bRichEditGiven);
        // With no [Window] key the corners go back to 0 and do not keep the 12 loaded before.
        QCOMPARE(theme.m_nRoundedCorners, 0);

        // No file, or one that vanished: the defaults.
        theme.Load("all.ini");
        // A null path loads no file: the defaults come back, the given flags are cleared.
        theme.Load(nullptr);
        QCOMPARE(Fields(theme), Defaults());
        QVERIFY(!theme.m_bListBoxGiven);
        theme.Load("all.ini");
        QVERIFY(QFile::remove(QStringLiteral("all.ini")));
        // The file no longer exists, so this load gets the defaults, as if no file were named.
        theme.Load("all.ini");
        QCOMPARE(Fields(theme), Defaults());
        // A folder where the file was.
        QVERIFY(QDir().mkdir(QStringLiteral("all.ini")));
        // A folder at that path cannot be read as a theme, so this load also gets the defaults.
        theme.Load("all.ini");
        QCOMPARE(Fields(theme), Defaults());
    }

    void roundedCorners_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("kept");
        // A null value writes no RoundedCorners line at all; roundedCorners() tells it apart from
        // an empty value with isNull.
        QTest::newRow("missing") << QByteArray() << 0;
        QTest::newRow("in range") << QByteArray("150") << 150;
        QTest::newRow("negative") << QByteArray("-5") << 0;
        // Values over the range are brought down to 200, not dropped.
        QTest::newRow("too large") << QByteArray("300") << 200;
        // Read as decimal up to the first other character: "1f" gives 1, not 31.
        QTest::newRow("decimal, not hexadecimal") << QByteArray("1f") << 1;
    }
    void roundedCorners()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, kept);
        TempWorkDir dir;
        dir.Write(QStringLiteral("t.ini"), value.isNull() ? QByteArray("[Window]\n") : "[Window]\nRoundedCorners=" + value + "\n");
        CTheme theme;
        theme.Load("t.ini");
        QCOMPARE(theme.m_nRoundedCorners, kept);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("topLeft");
        QTest::newRow("PNG") << "fond.png" << Encoded(Checker(), "PNG") << QSize(2, 2) << QColor(Qt::red);
        QTest::newRow("BMP") << "fond.bmp" << Encoded(Checker(), "BMP") << QSize(2, 2) << QColor(Qt::red);
        // JPEG loses detail, so its top-left colour is left invalid and not compared; only the
        // size is checked.
        QTest::newRow("JPEG") << "fond.jpg" << Encoded(Checker().scaled(16, 16), "JPEG") << QSize(16, 16) << QColor();
        QTest::newRow("GIF") << "fond.gif" << kRedGif << QSize(1, 1) << QColor(Qt::red);
        QTest::newRow("SVG") << "fond.svg" << kSvg << QSize(8, 4) << QColor(Qt::green);
        // The content decides, not the name.
        QTest::newRow("PNG named .bmp") << "fond.bmp" << Encoded(Checker(), "PNG") << QSize(2, 2) << QColor(Qt::red);
        // A BMP cut short (1027 x 3, 24 bits, only 8 pixels of the bottom
        // row there): the rows never read are black, not what memory held.
        QTest::newRow("BMP cut short") << "fond.bmp"
                                       << QByteArray::fromHex("424d4e0000000000000036000000280000000304000003000000"
                                                              "010018000000000018008900130bffec000000ff000000000000"
                                                              "000000")
                                       << QSize(1027, 3) << QColor(Qt::black);
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QColor, topLeft);
        TempWorkDir dir;
        QVERIFY(QDir().mkpath(QStringLiteral("themes/images")));
        dir.Write(QStringLiteral("themes/images/") + name, bytes);
        // LoadPicture resolves the name against the working folder, the same folder TempWorkDir
        // files are written from here.
        const QImage picture = CTheme::LoadPicture(QStringLiteral("themes/images/") + name);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);
        // The same picture at every load.
        QVERIFY(CTheme::LoadPicture(QStringLiteral("themes/images/") + name) == picture);
        if (topLeft.isValid())
            QCOMPARE(picture.pixelColor(0, 0).rgb(), topLeft.rgb());

        // In a theme, with a colour as well: the picture wins, as a brush
        // that repeats it.
        dir.Write(QStringLiteral("t.ini"), "[Background]\nDlgBkColorRGB=123456\nDlgBkImage=themes/images/" + name.toLatin1() + "\n");
        // The theme has both a colour and a picture; the picture must win.
        CTheme theme;
        theme.Load("t.ini");
        QCOMPARE(theme.m_brBackground.style(), Qt::TexturePattern);
        QVERIFY(theme.m_bBackgroundGiven);
        const QImage texture = theme.m_brBackground.textureImage();
        QCOMPARE(texture.size(), size);
        if (topLeft.isValid())
            QCOMPARE(texture.pixelColor(0, 0).rgb(), topLeft.rgb());
        // Painted over a larger area, it repeats in both directions.
        QImage area(size.width() * 3, size.height() * 2, QImage::Format_RGB32);
        // Fills an area three pictures wide and two high. For a 2x2 picture the area is 6x4, and
        // pixel (5, 3) must equal the picture's pixel (1, 1).
        QPainter painter(&area);
        painter.fillRect(area.rect(), theme.m_brBackground);
        painter.end();
        // Converted to the area's RGB32 format so the pixel values compare directly.
        const QImage reference = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                QCOMPARE(area.pixel(x, y), reference.pixel(x % size.width(), y % size.height()));
    }

    void pictureThatDoesNotCount_data()
    {
        QTest::addColumn<QByteArray>("image"); // the DlgBkImage line's value
        QTest::addColumn<bool>("withColour");
        QTest::newRow("missing file, colour") << QByteArray("absent.png") << true;
        QTest::newRow("missing file, no colour") << QByteArray("absent.png") << false;
        QTest::newRow("not a picture, colour") << QByteArray("notes.png") << true;
        QTest::newRow("not a picture, no colour") << QByteArray("notes.png") << false;
        QTest::newRow("empty file") << QByteArray("empty.png") << true;
        // images is created as a folder, so the value names a folder and not a file.
        QTest::newRow("a folder") << QByteArray("images") << true;
        QTest::newRow("empty value") << QByteArray("") << true;
        // Relative to the working folder, not to the theme's folder.
        QTest::newRow("beside the theme only") << QByteArray("beside.png") << true;
    }
    void pictureThatDoesNotCount()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, withColour);
        TempWorkDir dir;
        QVERIFY(QDir().mkpath(QStringLiteral("images")));
        QVERIFY(QDir().mkpath(QStringLiteral("themes")));
        dir.Write(QStringLiteral("notes.png"), "Pas une image, juste du texte.\n");
        dir.Write(QStringLiteral("empty.png"), QByteArray());
        // beside.png exists only in themes/, next to the theme file; DlgBkImage=beside.png is
        // resolved from the working folder and so finds nothing there.
        dir.Write(QStringLiteral("themes/beside.png"), Encoded(Checker(), "PNG"));
        QByteArray file = "[Background]\n";
        if (withColour)
            file += "DlgBkColorRGB=336699\n";
        file += "DlgBkImage=" + image + "\n";
        dir.Write(QStringLiteral("themes/t.ini"), file);
        // LoadPicture on the same value also gives a null picture, so the theme cannot have used
        // any picture.
        QVERIFY(CTheme::LoadPicture(QString::fromLatin1(image)).isNull());
        CTheme theme;
        theme.Load("themes/t.ini");
        QCOMPARE(theme.m_brBackground.style(), Qt::SolidPattern);
        // Without a colour the background falls back to the button face, and the given flag stays
        // false.
        QCOMPARE(theme.m_brBackground.color(), withColour ? QColor(0x33, 0x66, 0x99) : kButtonFace);
        QCOMPARE(theme.m_bBackgroundGiven, withColour);
    }

    void contrast_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // Reference values of the WCAG 2.x formula.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        // #777 and #767676 sit on either side of 4.5, where the usual contrast threshold lies.
        QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        // White comes first here, so this checks the ratio does not depend on which colour is
        // passed first.
        QTest::newRow("red on white, either order") << QColor(Qt::white) << QColor(Qt::red) << 4.0;
        QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    }
    void contrast()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Allowed gap 0.01, as the reference ratios are rounded to two decimals.
        QVERIFY2(std::abs(Theme::ContrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(Theme::ContrastRatio(a, b))));
    }

    void readableText_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("dark blue") << QColor(0x1A, 0x23, 0x7E) << QColor(Qt::white);
        QTest::newRow("yellow") << QColor(Qt::yellow) << QColor(Qt::black);
        // Mid grey: black wins (5.3 against 3.9).
        QTest::newRow("#808080") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black);
        QTest::newRow("pure red") << QColor(Qt::red) << QColor(Qt::black);
        QTest::newRow("pure blue") << QColor(Qt::blue) << QColor(Qt::white);
    }
    void readableText()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(Theme::ReadableTextOn(background), text);
        const QColor other = text == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
        // Whatever ReadableTextOn picks must give at least the contrast of the other of black and
        // white.
        QVERIFY(Theme::ContrastRatio(text, background) >= Theme::ContrastRatio(other, background));
    }

    void colourMadeReadable_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("expected"); // "kept", "lighter", "darker", or the colour given instead
        QTest::newRow("black on white, kept") << QColor(Qt::black) << QColor(Qt::white) << 4.5 << "kept";
        QTest::newRow("red on a light view, kept at 4.5") << QColor(Qt::red) << QColor(0xFF, 0xFD, 0xF8) << 3.9 << "kept";
        QTest::newRow("red on a slate view") << QColor(Qt::red) << QColor(0x1E, 0x27, 0x2C) << 4.5 << "lighter";
        QTest::newRow("red on white at 7") << QColor(Qt::red) << QColor(Qt::white) << 7.0 << "darker";
        QTest::newRow("red on black at 7") << QColor(Qt::red) << QColor(Qt::black) << 7.0 << "lighter";
        QTest::newRow("link blue on slate") << QColor(0, 0, 0xEE) << QColor(0x26, 0x32, 0x38) << 4.5 << "lighter";
        QTest::newRow("link blue on black at 7") << QColor(0, 0, 0xEE) << QColor(Qt::black) << 7.0 << "lighter";
        QTest::newRow("visited purple on dark wine")
            << QColor(0x55, 0x1A, 0x8B) << QColor(0x5C, 0x1A, 0x2B) << 4.5 << "lighter";
        QTest::newRow("grey hint on white") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 4.5 << "darker";
        QTest::newRow("dark hint on a dark field")
            << QColor(0x40, 0x40, 0x40) << QColor(0x37, 0x47, 0x4F) << 4.5 << "lighter";
        // Nothing reaches 7:1 on mid grey: the best there is.
        QTest::newRow("unreachable on mid grey") << QColor(Qt::red) << QColor(0x77, 0x77, 0x77) << 7.0 << "#000000";
    }
    void colourMadeReadable()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        QFETCH(QString, expected);
        // WithContrast gets the colour, the background and the lowest ratio to reach; "kept" rows
        // must return the colour unchanged.
        const QColor made = Theme::WithContrast(colour, background, ratio);
        const QString shown = made.name() + QLatin1Char(' ') + QString::number(Theme::ContrastRatio(made, background));
        if (expected == QLatin1String("kept")) {
            QCOMPARE(made, colour);
            return;
        }
        if (expected.startsWith(QLatin1Char('#'))) {
            QCOMPARE(made, QColor(expected));
            return;
        }
        // Makes sure the row really needs a change, so the checks below test something.
        QVERIFY2(Theme::ContrastRatio(colour, background) < ratio, "the row must need a change");
        QVERIFY2(Theme::ContrastRatio(made, background) >= ratio, qPrintable(shown));
        // The same hue (a grey stays a grey), only the lightness moved, in
        // the direction asked.
        const QColor hsl = colour.toHsl();
        const QColor madeHsl = made.toHsl();
        // Qt gives a hue of -1 to greys, and then the result must stay grey: equal red, green and
        // blue.
        if (hsl.hslHue() < 0) {
            QVERIFY2(made.red() == made.green() && made.green() == made.blue(), qPrintable(shown));
        } else {
            // Hue wraps at 360, so the gap is measured the shorter way round: 359 against 1 is a
            // gap of 2, not 358.
            const int hueGap = std::abs(madeHsl.hslHue() - hsl.hslHue());
            QVERIFY2(std::min(hueGap, 360 - hueGap) <= 3, qPrintable(shown));
        }
        QVERIFY2(expected == QLatin1String("lighter") ? madeHsl.lightnessF() > hsl.lightnessF()
                                                      : madeHsl.lightnessF() < hsl.lightnessF(),
                 qPrintable(shown));
        // The least change: a shade a little back towards the colour fails.
        const float back = madeHsl.lightnessF() + (hsl.lightnessF() - madeHsl.lightnessF()) * 0.05f;
        // The shade moved 5% of the way back towards the original lightness. A grey's hue of -1 is
        // raised to 0 because fromHslF needs a hue in range. This shade must fall under the ratio,
        // so WithContrast stops close to the least change.
        const QColor nearer = QColor::fromHslF(std::max(0.0f, madeHsl.hslHueF()), madeHsl.hslSaturationF(), back).toRgb();
        QVERIFY2(Theme::ContrastRatio(nearer, background) < ratio, qPrintable(shown + QLatin1String(" ") + nearer.name()));
    }

    void contrastTarget_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("target");
        const QByteArray labels = "[WidgetColor]\nTitreBlagueRGB=FFFF00\nInfoRechercheRGB=00FFFF\n"
                                  "InfoBaseRGB=FFFFFF\nThemeRGB=FFFF00\n";
        // On black every label here reaches 7:1, so the target rises to 7.
        QTest::newRow("every label at 7:1 or more") << QByteArray("[Background]\nDlgBkColorRGB=000000\n" + labels) << 7.0;
        // ThemeRGB=606060 is under 7:1 on black, so one label is enough to keep the target at 4.5.
        QTest::newRow("one label under 7:1")
            << QByteArray("[Background]\nDlgBkColorRGB=000000\n[WidgetColor]\nTitreBlagueRGB=FFFF00\n"
                          "InfoRechercheRGB=00FFFF\nInfoBaseRGB=FFFFFF\nThemeRGB=606060\n")
            << 4.5;
        // Without a background of its own, nothing says what the labels
        // stand on: the usual level.
        QTest::newRow("no background") << labels << 4.5;
        QTest::newRow("no theme") << QByteArray() << 4.5;
    }
    void contrastTarget()
    {
        QFETCH(QByteArray, file);
        QFETCH(double, target);
        TempWorkDir dir;
        dir.Write(QStringLiteral("t.ini"), file);
        CTheme theme;
        // An empty file row loads no theme at all, through the null path.
        theme.Load(file.isEmpty() ? nullptr : "t.ini");
        QCOMPARE(theme.ContrastTarget(), target);
    }

    void averageColour()
    {
        // A plain colour brush averages to its own colour.
        QCOMPARE(Theme::AverageColour(QBrush(QColor(1, 2, 3))), QColor(1, 2, 3));
        // Red, green, blue, white: (255+0+0+255)/4 ...
        QCOMPARE(Theme::AverageColour(QBrush(QPixmap::fromImage(Checker()))), QColor(128, 128, 128));
        // A picture with alpha, checking that a transparent pixel is left out of the average.
        QImage half(2, 1, QImage::Format_ARGB32);
        half.setPixelColor(0, 0, QColor(200, 100, 0, 255));
        half.setPixelColor(1, 0, QColor(0, 0, 255, 0)); // invisible: does not count
        // Only the opaque pixel counts, so its colour comes back as it is, without the alpha.
        QCOMPARE(Theme::AverageColour(half), QColor(200, 100, 0));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
