// The joke as a picture card: its layout (width, height following the text,
// no line cut, a word too long broken), its background (a colour, a tiled
// picture) at the corners, the device pixel ratio, the file name made from
// the title; and the two commands of the window, "Copier en image" through
// the clipboard seam and "Enregistrer en image…" through the save dialog.
#include "tests/ui/MainWindowFixture.h"

#include "BuildConfig.h"
#include "base/Text.h"
#include "share/JokeCard.h"
#include "themes/Theme.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

using Platform::ClipboardStep;
// Registering the enum lets QFETCH read ClipboardStep and QList<ClipboardStep> columns in
// copyFailures.
Q_DECLARE_METATYPE(ClipboardStep)

namespace {

// The title holds a typographic apostrophe and "œ"; the file-name row expects both kept unchanged.
const QString kTitle = QStringLiteral("L’œuf et la poule");
const QString kText = QStringLiteral("— Qui est arrivé le premier ?\n— « L’œuf », dit la poule.");

// Twenty numbered lines, so the text alone must lay out in at least 20 lines.
QString LongText()
{
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("— Réplique %1 du dialogue, assez longue pour remplir une ligne.").arg(i);
    return lines.join(QLatin1Char('\n'));
}

QString LongWord()
{
    // 300 letters with no space cannot fit the card width, so the layout has to break the word
    // itself.
    return QStringLiteral("Il cria : ") + QString(300, QLatin1Char('A')) + QStringLiteral(" !");
}

// A theme file of a plain colour, or of a tiled picture whose every pixel
// differs from its neighbours (7 × 5, so that a tile put anywhere else than
// the top-left corner shows at the other corners).
void WriteThemes(const TempWorkDir& dir)
{
    // A plain theme: a background colour only, with no picture.
    dir.Write(QStringLiteral("plain.ini"),
              "[Background]\nDlgBkColorRGB=2A4B6C\n[WidgetColor]\nCRichEditCtrlColorRGB=FFF8E7\n"
              "TitreBlagueRGB=FFFFFF\nInfoBaseRGB=E0E0E0\n");
    // Red is 30x + 10 and green is 40y + 20, so red changes with every column and green with every
    // row; for example pixel (1, 2) is (40, 100, 42).
    QImage tile(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixelColor(x, y, QColor(30 * x + 10, 40 * y + 20, (x * 5 + y) * 6));
    // The tiled theme names themes/tile.png, so the folder and the picture must exist before the
    // theme is loaded.
    QVERIFY(QDir().mkpath(dir.Path() + QStringLiteral("/themes")));
    QVERIFY(tile.save(dir.Path() + QStringLiteral("/themes/tile.png")));
    dir.Write(QStringLiteral("tiled.ini"),
              "[Background]\nDlgBkColorRGB=000000\nDlgBkImage=themes/tile.png\n[WidgetColor]\n"
              "CRichEditCtrlColorRGB=202020\nTitreBlagueRGB=FFFF00\n");
}

CTheme LoadTheme(const QString& file)
{
    CTheme theme;
    // Load takes a narrow string; the theme names used here are ASCII, so the Latin-1 conversion
    // loses nothing.
    theme.Load(file.toLatin1().constData());
    return theme;
}

// The background colour the card must show at card pixel (x, y).
QColor BackgroundAt(const CTheme& theme, int x, int y)
{
    const QImage tile = theme.m_brBackground.textureImage();
    // A brush without a texture gives a null image, and the card then shows the brush's plain
    // colour.
    if (tile.isNull())
        return theme.m_brBackground.color();
    // Modulo places the tile at (0, 0) and repeats it; for example card pixel (20, 12) maps to
    // tile pixel (20 % 7, 12 % 5) = (6, 2).
    return tile.pixelColor(x % tile.width(), y % tile.height());
}

Share::JokeCard Render(const QString& title, const QString& text, const CTheme& theme, qreal ratio = 1)
{
    // A fixed font and size keep line counts from depending on the desktop's default font; the
    // ratio defaults to 1.
    return Share::RenderJokeCard({title, text, Share::CardFooter()}, theme, QFont(QStringLiteral("DejaVu Sans"), 10),
                                 ratio);
}

// Two jokes in the same category, so ShowJoke can switch between them by title alone.
Collection Jokes()
{
    Collection c;
    c.Add(1, kTitle, kText, {QStringLiteral("animaux")});
    c.Add(2, QStringLiteral("Le facteur"), QStringLiteral("Il sonne toujours deux fois."), {QStringLiteral("animaux")});
    return c;
}

void ShowJoke(MainWindow& w, const QString& title = kTitle)
{
    w.Show(QStringLiteral("animaux"), title);
}

} // namespace

class TestCard : public QObject {
    Q_OBJECT
private slots:
    // Each of the three texts is crossed with each of the two themes, giving six rows.
    void layout_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minLines"); // of the text alone
        for (const char* theme : {"plain.ini", "tiled.ini"}) {
            const QString name = QString::fromLatin1(theme);
            QTest::addRow("short, %s", theme) << name << kText << 2;
            QTest::addRow("20 lines, %s", theme) << name << LongText() << 20;
            QTest::addRow("a very long word, %s", theme) << name << LongWord() << 3;
        }
    }
    void layout()
    {
        QFETCH(QString, theme);
        QFETCH(QString, text);
        QFETCH(int, minLines);
        TempWorkDir dir;
        WriteThemes(dir);
        const CTheme loaded = LoadTheme(theme);
        const Share::JokeCard card = Render(kTitle, text, loaded);
        // At ratio 1 the width is fixed, whatever the text, and only the height varies.
        QCOMPARE(card.image.width(), Share::kCardWidth);
        QCOMPARE(card.image.devicePixelRatio(), 1.0);
        // Title and footer one line each, the text at least its lines.
        QVERIFY2(card.laidOutLines >= minLines + 2, qPrintable(QString::number(card.laidOutLines)));
        // Equal counts mean that drawing dropped none of the lines the layout produced.
        QCOMPARE(card.drawnLines, card.laidOutLines);
        // Every line whole inside the picture; the text's inside the panel.
        const QRectF whole(0, 0, card.image.width(), card.image.height());
        for (int i = 0; i < card.lineBoxes.size(); ++i) {
            const QRectF box = card.lineBoxes[i];
            QVERIFY2(whole.contains(box), qPrintable(QStringLiteral("line %1 outside").arg(i)));
            // Each line fits the card width minus 56 on each side; the extra 0.5 allows for
            // fractional text widths.
            QVERIFY(box.width() <= Share::kCardWidth - 2 * 56 + 0.5);
            // The first box is the title and the last is the footer, so only the boxes between
            // them must lie on the panel.
            if (i > 0 && i + 1 < card.lineBoxes.size())
                QVERIFY2(card.panel.contains(box), qPrintable(QStringLiteral("text line %1 off the panel").arg(i)));
        }
        // The last line (the footer) ends above the bottom margin.
        QVERIFY(card.lineBoxes.last().bottom() <= card.image.height() - 40);
        // The corners show the theme's background (for a picture, its tile
        // repeated from the top-left corner).
        const int right = card.image.width() - 1;
        const int bottom = card.image.height() - 1;
        // For the tiled theme, a corner such as (right, bottom) matches only if the tile starts at
        // (0, 0), because BackgroundAt assumes that origin.
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(card.image.pixelColor(corner), BackgroundAt(loaded, corner.x(), corner.y()));
        // The text drew something: the panel is not a plain fill.
        const QImage panel = card.image.copy(card.panel.toRect());
        int differing = 0;
        // Sampling every third pixel and counting those that differ from the theme's rich-edit
        // background colour shows that text ink landed on the panel.
        for (int y = 0; y < panel.height(); y += 3)
            for (int x = 0; x < panel.width(); x += 3)
                differing += panel.pixelColor(x, y) != ToQColor(loaded.m_crRichEditBk);
        QVERIFY(differing > 100);
    }

    void heightFollowsText()
    {
        TempWorkDir dir;
        WriteThemes(dir);
        const CTheme theme = LoadTheme(QStringLiteral("plain.ini"));
        int previous = 0;
        // The texts grow from one line to forty, and each card must be strictly taller than the
        // one before.
        for (const QString& text : {QStringLiteral("Court."), kText, LongText(), LongText() + QLatin1Char('\n') + LongText()}) {
            const Share::JokeCard card = Render(kTitle, text, theme);
            QVERIFY2(card.image.height() > previous, qPrintable(QString::number(card.image.height())));
            previous = card.image.height();
        }
        // A long title wraps and takes room too.
        QVERIFY(Render(QString(20, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("titre ")), kText, theme)
                    .image.height()
                > Render(kTitle, kText, theme).image.height());
    }

    void deviceRatio()
    {
        TempWorkDir dir;
        WriteThemes(dir);
        const CTheme theme = LoadTheme(QStringLiteral("plain.ini"));
        const Share::JokeCard one = Render(kTitle, kText, theme, 1);
        const Share::JokeCard two = Render(kTitle, kText, theme, 2);
        // At ratio 2 the pixel width doubles, and the image records its ratio so it keeps the same
        // logical size.
        QCOMPARE(two.image.width(), 2 * Share::kCardWidth);
        QCOMPARE(two.image.devicePixelRatio(), 2.0);
        // A difference of up to 2 pixels allows for rounding when fractional heights are scaled.
        QVERIFY(qAbs(two.image.height() - 2 * one.image.height()) <= 2);
        // The same line count shows the layout is made in logical units, unaffected by the ratio.
        QCOMPARE(two.laidOutLines, one.laidOutLines);
        QCOMPARE(two.drawnLines, two.laidOutLines);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain, accents kept") << kTitle << QStringLiteral("L’œuf et la poule.png");
        // Parent-folder steps and separators are removed, leaving a name that cannot point outside
        // the chosen folder.
        QTest::newRow("folders climbed") << QStringLiteral("../../etc/passwd") << QStringLiteral("etc passwd.png");
        // Each refused character becomes a single space.
        QTest::newRow("characters Windows refuses") << QStringLiteral("a:b*c?\"d<e>f|g\\h")
                                                    << QStringLiteral("a b c d e f g h.png");
        // The trailing " ?" goes entirely, with no space left before ".png".
        QTest::newRow("question mark at the end") << QStringLiteral("Pourquoi ?") << QStringLiteral("Pourquoi.png");
        QTest::newRow("control characters") << QStringLiteral("Un\ttab\net\rfin\x7F") << QStringLiteral("Un tab et fin.png");
        // Only the leading dash is stripped; the dot inside the name stays.
        QTest::newRow("leading dash and dot") << QStringLiteral("-rf .cache") << QStringLiteral("rf .cache.png");
        // A reserved device name gets the "blague " prefix rather than being changed.
        QTest::newRow("reserved device name") << QStringLiteral("nul.txt") << QStringLiteral("blague nul.txt.png");
        QTest::newRow("nothing left") << QStringLiteral(" ... / ") << QStringLiteral("blague.png");
        QTest::newRow("empty") << QString() << QStringLiteral("blague.png");
        // A 127-character title is cut to 80 characters before ".png" is added.
        QTest::newRow("long") << QString(127, QLatin1Char('x')) << QString(80, QLatin1Char('x')) + QStringLiteral(".png");
    }
    void fileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(Share::CardFileName(title), name);
    }

    void commandsInTheWindow()
    {
        MainWindow w(Jokes());
        // Commands are looked up by their menu text, so renaming a menu item breaks these lookups.
        QAction* copy = w.Command(QStringLiteral("Copier en image"));
        QAction* save = w.Command(QStringLiteral("Enregistrer en image…"));
        QVERIFY(copy && save);
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QVERIFY(!copy->isEnabled());
        QVERIFY(!save->isEnabled());
        // The fake clipboard exists before the shortcut is pressed, so an empty step list shows
        // that the disabled command did nothing.
        FakeClipboard clipboard;
        QTest::keyClick(&w.dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(clipboard.steps.isEmpty());
        ShowJoke(w);
        QVERIFY(copy->isEnabled());
        QVERIFY(save->isEnabled());
    }

    void copyPutsAnImage()
    {
        MainWindow w(Jokes());
        ShowJoke(w);
        {
            FakeClipboard clipboard;
            w.View()->setFocus();
            QTest::keyClick(w.View(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            // The fake records every clipboard call, in order: open, empty, set the image, close.
            QCOMPARE(clipboard.steps, (QList<ClipboardStep>{ClipboardStep::Open, ClipboardStep::Empty, ClipboardStep::SetImage, ClipboardStep::Close}));
            QCOMPARE(clipboard.owners, QList<QWidget*>{&w.dlg});
            QCOMPARE(clipboard.images.size(), 1);
            // The copied image is exactly the dialog's own render, scaled by its device pixel
            // ratio.
            QCOMPARE(clipboard.images[0], w.dlg.RenderCard());
            QCOMPARE(clipboard.images[0].width(), qRound(Share::kCardWidth * w.dlg.devicePixelRatioF()));
        }
        // On the real clipboard: an image of the card's size, no box.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        w.Command(QStringLiteral("Copier en image"))->trigger();
        const QImage held = QGuiApplication::clipboard()->image();
        QVERIFY(!held.isNull());
        QCOMPARE(held.size(), w.dlg.RenderCard().size());
        QVERIFY(w.boxes.boxes.empty());
    }

    // ClipboardFailureRows builds rows that make each clipboard step fail in turn, with SetImage
    // as the step that carries data here; each row gives the expected steps and message.
    void copyFailures_data() { ClipboardFailureRows(ClipboardStep::SetImage); }
    void copyFailures()
    {
        QFETCH(ClipboardStep, failAt);
        QFETCH(QString, text);
        QFETCH(QList<ClipboardStep>, steps);
        MainWindow w(Jokes());
        ShowJoke(w);
        FakeClipboard clipboard(failAt);
        w.Command(QStringLiteral("Copier en image"))->trigger();
        QCOMPARE(clipboard.steps, steps);
        // Any failure gives exactly one message box, with the application's caption, owned by the
        // dialog.
        QCOMPARE(w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
        QCOMPARE(w.boxes.boxes.front().text, text);
        QCOMPARE(w.boxes.boxes.front().owner, &w.dlg);
    }

    void saveWritesPng()
    {
        MainWindow w(Jokes());
        ShowJoke(w);
        const QString path = w.dir.Path() + QStringLiteral("/carte.png");
        // The fake dialog answers with this path and records each request it receives.
        FakeSaveDialog dialog(path);
        w.Command(QStringLiteral("Enregistrer en image…"))->trigger();
        QCOMPARE(dialog.requests.size(), 1);
        const Platform::SaveRequest& request = dialog.requests.front();
        QCOMPARE(request.parent, &w.dlg);
        // The suggested name is CardFileName of the title, given as an absolute path.
        QCOMPARE(QFileInfo(request.suggested).fileName(), QStringLiteral("L’œuf et la poule.png"));
        QVERIFY(QFileInfo(request.suggested).isAbsolute());
        QVERIFY(request.filter.contains(QStringLiteral("*.png")));
        QVERIFY(w.boxes.boxes.empty());
        QImageReader reader(path);
        // The reader checks the file's contents, not just its extension, so the file must really
        // be PNG data.
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), w.dlg.RenderCard().size());
        QCOMPARE(saved.width(), qRound(Share::kCardWidth * w.dlg.devicePixelRatioF()));
        // Another joke replaces the file whole.
        ShowJoke(w, QStringLiteral("Le facteur"));
        w.Command(QStringLiteral("Enregistrer en image…"))->trigger();
        QCOMPARE(QImage(path).size(), w.dlg.RenderCard().size());
        QCOMPARE(QFileInfo(dialog.requests.last().suggested).fileName(), QStringLiteral("Le facteur.png"));
    }

    void saveCancelledOrFailing()
    {
        MainWindow w(Jokes());
        ShowJoke(w);
        // Built without an answer, the fake dialog behaves as if the user cancelled: no file is
        // written and no box is shown.
        FakeSaveDialog dialog; // cancelled
        w.Command(QStringLiteral("Enregistrer en image…"))->trigger();
        QCOMPARE(dialog.requests.size(), 1);
        QVERIFY(w.boxes.boxes.empty());
        QCOMPARE(QDir(w.dir.Path()).entryList({QStringLiteral("*.png")}, QDir::Files), QStringList());
        // A folder that does not exist: one error box naming the file.
        dialog.answer = w.dir.Path() + QStringLiteral("/absent/carte.png");
        w.Command(QStringLiteral("Enregistrer en image…"))->trigger();
        QCOMPARE(w.boxes.Captions(), QStringList{QStringLiteral("Erreur")});
        QCOMPARE(int(w.boxes.boxes.front().icon), int(BoxIcon::Error));
        QVERIFY(w.boxes.boxes.front().text.contains(QStringLiteral("absent/carte.png")));
        // A failed save leaves no file behind at the path that was asked for.
        QVERIFY(!QFile::exists(dialog.answer));
    }

    void cardTakesTheWindowsTheme()
    {
        // The settings name plain.ini as the default theme, and the lambda writes that theme into
        // the window's themes folder before the window is built.
        MainWindow w(Jokes(), "[Theme]\r\nDefaultTheme=plain.ini\r\n", [](const TempWorkDir& dir) {
            dir.Write(QStringLiteral("themes/plain.ini"),
                      "[Background]\nDlgBkColorRGB=2A4B6C\n[WidgetColor]\nCRichEditCtrlColorRGB=FFF8E7\n");
        });
        ShowJoke(w);
        const QImage card = w.dlg.RenderCard();
        QCOMPARE(card.pixelColor(0, 0), QColor(0x2A, 0x4B, 0x6C));
        QCOMPARE(card.pixelColor(card.width() - 1, card.height() - 1), QColor(0x2A, 0x4B, 0x6C));
        // Back to "Aucun skin": the desktop's colours.
        w.Click(IDC_THEME_PREV);
        // After stepping back to no theme, the card follows whatever colour the dialog's theme
        // brush now holds.
        QCOMPARE(w.dlg.RenderCard().pixelColor(0, 0), w.dlg.m_theme.m_brBackground.color());
        QVERIFY(w.dlg.RenderCard().pixelColor(0, 0) != QColor(0x2A, 0x4B, 0x6C));
    }
};

QTEST_MAIN(TestCard)
#include "tst_card.moc"
