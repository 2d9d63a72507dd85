// Theme pictures from a hostile theme: too large a file or picture, an SVG
// that reaches other files, a path out of the themes folders. Each is refused
// at once, in little memory, and the theme keeps its colour background.
#include "tests/base/TestBase.h"
#include "themes/Theme.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <unistd.h>
#include <zlib.h>

namespace {

// Appends one PNG chunk: a 4-byte big-endian length of the data alone, the 4-byte type, the data,
// then a CRC-32 over the type and data together (the length is left out of the CRC). Exactly 4
// bytes of type are copied, so type must hold at least four characters.
void AppendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    // Writes v most significant byte first; each char() cast keeps only the low 8 bits of the
    // shifted value, so 0x00007530 gives the bytes 00 00 75 30.
    auto be32 = [&](quint32 v) {
        png += char(v >> 24);
        png += char(v >> 16);
        png += char(v >> 8);
        png += char(v);
    };
    be32(quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png += typed;
    // zlib's crc32 started from 0 gives the plain CRC-32 of the buffer, as each chunk's last four
    // bytes need it.
    be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

// A whole, valid grey PNG of one bit per pixel, all black: tiny on disk,
// huge once decoded. The pixel data is compressed row by row, never held.
QByteArray OneBitPng(quint32 width, quint32 height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8); // raw bytes: the PNG signature
    QByteArray header;
    // The IHDR data begins with the width, then the height, each as 4 big-endian bytes, in the
    // same byte order as be32 in AppendChunk.
    for (quint32 v : {width, height}) {
        header += char(v >> 24);
        header += char(v >> 16);
        header += char(v >> 8);
        header += char(v);
    }
    header += QByteArray("\x01\x00\x00\x00\x00", 5); // 1 bit, grey, deflate, filter 0, no interlace
    AppendChunk(png, "IHDR", header);

    z_stream z = {};
    deflateInit(&z, 9);
    // One row holds a filter byte and then ceil(width / 8) bytes of pixels; for width 30000 that
    // is 1 + 3750 = 3751 bytes. All zeros means filter None and black pixels, and the one buffer
    // is fed once per row, so memory stays one row however tall the picture is.
    const QByteArray row(int(1 + (width + 7) / 8), '\0'); // filter byte, then the pixels
    // A 64 KiB scratch buffer; drain keeps only what deflate wrote into it (its size less
    // avail_out), so the compressed stream grows with the output and not with the picture.
    QByteArray out(1 << 16, '\0');
    QByteArray compressed;
    // drain hands back deflate's return code so the finishing loop below can stop on Z_STREAM_END.
    auto drain = [&](int flush) {
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int rc = deflate(&z, flush);
        compressed.append(out.constData(), out.size() - qsizetype(z.avail_out));
        return rc;
    };
    for (quint32 y = 0; y < height; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        z.avail_in = uInt(row.size());
        // With Z_NO_FLUSH deflate may hold input back and write nothing on a call, so the loop
        // runs until it has taken the whole row.
        while (z.avail_in > 0)
            drain(Z_NO_FLUSH);
    }
    // A single Z_FINISH call can fill the scratch buffer before all pending output is out; calling
    // again until Z_STREAM_END empties it completely.
    while (drain(Z_FINISH) != Z_STREAM_END) {
    }
    deflateEnd(&z);
    // The whole stream goes into one IDAT chunk; identical rows compress very well, which is what
    // the size check in initTestCase depends on.
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

// A 4x4 picture of one colour, encoded as PNG into memory through a QBuffer. It serves as a valid
// picture on its own and as the valid start of the padded and sparse files.
QByteArray SmallPng()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Wraps the given markup in an 8x8 svg root that declares both the SVG and the xlink namespaces,
// so xlink:href and plain href both parse.
QByteArray Svg(const QByteArray& inside)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"8\" height=\"8\">"
        + inside + "</svg>\n";
}

// The colour written as DlgBkColorRGB=336699 in every refused theme; a refused picture must leave
// the background brush exactly this colour.
const QColor kThemeColour(0x33, 0x66, 0x99);

} // namespace

class TestPictureBounds : public QObject {
    Q_OBJECT
private slots:
    // The attacker's pictures: the theme keeps its colour, as with a missing
    // picture, and finds out in under a second and 50 MB.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("image"); // the DlgBkImage value
        // Each value goes as it is after DlgBkImage=; every file it can name is created fresh in
        // refused() for each row.
        QTest::newRow("30000 x 30000 one-bit PNG") << QByteArray("themes/huge.png");
        QTest::newRow("8000 x 8000 PNG") << QByteArray("themes/large.png");
        QTest::newRow("2 GiB sparse file") << QByteArray("themes/sparse.png");
        QTest::newRow("file just over the size bound") << QByteArray("themes/heavy.png");
        QTest::newRow("SVG with <image>") << QByteArray("themes/image.svg");
        QTest::newRow("SVG <use> of another file") << QByteArray("themes/use.svg");
        QTest::newRow("SVG url() of another file") << QByteArray("themes/url.svg");
        QTest::newRow("SVG with an entity") << QByteArray("themes/entity.svg");
        QTest::newRow("compressed SVG") << QByteArray("themes/packed.svgz");
        QTest::newRow("../ out of the themes folder") << QByteArray("themes/../outside.png");
        QTest::newRow("working folder, beside themes") << QByteArray("outside.png");
        // The leading @ is swapped in refused() for the temporary folder's own path, so the value
        // becomes an absolute path to outside.png.
        QTest::newRow("absolute path outside") << QByteArray("@/outside.png");
        QTest::newRow("link to a file outside") << QByteArray("themes/link.png");
        QTest::newRow("/proc file") << QByteArray("/proc/self/status");
        QTest::newRow("device") << QByteArray("/dev/zero");
    }
    // Every row writes all the files, then loads a theme naming just one of them, so each case
    // sits among the same neighbours.
    void refused()
    {
        QFETCH(QByteArray, image);
        TempWorkDir dir;
        QVERIFY(QDir().mkpath(QStringLiteral("themes")));
        // The two large PNGs are built once in initTestCase and only written out here.
        dir.Write(QStringLiteral("themes/huge.png"), m_huge);
        dir.Write(QStringLiteral("themes/large.png"), m_large);
        {
            QFile sparse(dir.Path() + QStringLiteral("/themes/sparse.png"));
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            sparse.write(SmallPng());
            // Growing the file past what was written leaves a hole, so the file reports a size of
            // 2 GiB while it starts with a valid PNG.
            QVERIFY(sparse.resize(qint64(2) << 30)); // a hole, not 2 GiB written
        }
        // A valid PNG followed by kMaxPictureBytes zero bytes: the total goes over the bound by
        // the length of the PNG, while the picture itself is small.
        dir.Write(QStringLiteral("themes/heavy.png"),
                  SmallPng() + QByteArray(int(CTheme::kMaxPictureBytes), '\0'));
        dir.Write(QStringLiteral("themes/image.svg"),
                  Svg("<image href=\"../outside.png\" width=\"8\" height=\"8\"/>"));
        dir.Write(QStringLiteral("themes/use.svg"), Svg("<use xlink:href=\"other.svg#shape\"/>"));
        dir.Write(QStringLiteral("themes/url.svg"),
                  Svg("<rect width=\"8\" height=\"8\" style=\"fill: url( 'other.svg#g')\"/>"));
        dir.Write(QStringLiteral("themes/entity.svg"),
                  "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e SYSTEM \"/etc/hostname\">]>\n"
                      + Svg("<text>&e;</text>"));
        dir.Write(QStringLiteral("themes/packed.svgz"),
                  QByteArray::fromHex("1f8b08000000000000ff") + QByteArray(20, '\0'));
        dir.Write(QStringLiteral("outside.png"), SmallPng());
        // QFile::link takes the target first and then the new link's name: themes/link.png points
        // to the absolute outside.png.
        QVERIFY(QFile::link(dir.Path() + QStringLiteral("/outside.png"), QStringLiteral("themes/link.png")));
        // Only the @ rows change; e.g. "@/outside.png" becomes the folder path, converted to local
        // 8-bit, followed by "/outside.png".
        if (image.startsWith('@'))
            image = dir.Path().toLocal8Bit() + image.mid(1);
        // Each theme names the colour and the picture together, so a refusal shows as the colour
        // and not as the application default.
        dir.Write(QStringLiteral("themes/t.ini"), "[Background]\nDlgBkColorRGB=336699\nDlgBkImage=" + image + "\n");

        const MemoryRise memory;
        QElapsedTimer clock;
        clock.start();
        // The theme is both built and loaded inside the measured window, so the time and memory
        // limits cover both.
        CTheme theme;
        theme.Load("themes/t.ini");
        const qint64 elapsed = clock.elapsed();
        const double rise = memory.PeakMiB();
        // A solid brush in the theme colour shows the picture was dropped as a whole, as happens
        // for a missing one.
        QCOMPARE(theme.m_brBackground.style(), Qt::SolidPattern);
        QCOMPARE(theme.m_brBackground.color(), kThemeColour);
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY2(rise < 50, qPrintable(QStringLiteral("%1 MiB").arg(rise)));
    }

    // Pictures that pass: in the themes folder, up to the bounds, an SVG
    // whose references stay within itself; a link inside the folder.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small PNG") << QByteArray("themes/ok.png") << QSize(4, 4);
        // Exactly kMaxPictureSide wide and accepted, so the side bound includes its own value.
        QTest::newRow("PNG at the side bound") << QByteArray("themes/bound.png")
                                               << QSize(CTheme::kMaxPictureSide, 2);
        QTest::newRow("SVG with references inside") << QByteArray("themes/local.svg") << QSize(8, 8);
        // The path goes through sub and back out but stays in themes; accepted() creates
        // themes/sub so the path resolves on disk.
        QTest::newRow("in a subfolder, through ..") << QByteArray("themes/sub/../ok.png") << QSize(4, 4);
        QTest::newRow("link inside the folder") << QByteArray("themes/inner-link.png") << QSize(4, 4);
    }
    void accepted()
    {
        QFETCH(QByteArray, image);
        QFETCH(QSize, size);
        TempWorkDir dir;
        QVERIFY(QDir().mkpath(QStringLiteral("themes/sub")));
        dir.Write(QStringLiteral("themes/ok.png"), SmallPng());
        dir.Write(QStringLiteral("themes/bound.png"), OneBitPng(quint32(CTheme::kMaxPictureSide), 2));
        // Every reference here is a #fragment inside the same file, one of them written url( #g)
        // with a blank, which must not be taken for a reference to another file.
        dir.Write(QStringLiteral("themes/local.svg"),
                  Svg("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient>"
                      "<rect id=\"r\" width=\"8\" height=\"8\"/></defs>"
                      "<use xlink:href=\"#r\" style=\"fill:url(#g)\"/><use href='#r' fill=\"url( #g)\"/>"));
        // The link points to the absolute path of themes/ok.png, so it ends inside the themes
        // folder.
        QVERIFY(QFile::link(dir.Path() + QStringLiteral("/themes/ok.png"), QStringLiteral("themes/inner-link.png")));
        dir.Write(QStringLiteral("themes/t.ini"), "[Background]\nDlgBkColorRGB=336699\nDlgBkImage=" + image + "\n");
        CTheme theme;
        theme.Load("themes/t.ini");
        // The texture's size must equal the file's, so an accepted picture is used at its own
        // size.
        QCOMPARE(theme.m_brBackground.style(), Qt::TexturePattern);
        QCOMPARE(theme.m_brBackground.textureImage().size(), size);
    }

    void initTestCase()
    {
        // Built once for every row of refused(); the 30000-row picture puts 30000 rows of 3751
        // bytes through deflate.
        m_huge = OneBitPng(30000, 30000);
        m_large = OneBitPng(8000, 8000);
        // The attacker's file: about a hundred kilobytes for 900 million pixels.
        QVERIFY2(m_huge.size() < 200 * 1024, qPrintable(QString::number(m_huge.size())));
    }

private:
    // The 30000 x 30000 PNG bytes, written to themes/huge.png in each row of refused().
    QByteArray m_huge;
    // The 8000 x 8000 PNG bytes, written to themes/large.png in each row of refused().
    QByteArray m_large;
};

QTEST_MAIN(TestPictureBounds)
#include "tst_picturebounds.moc"
