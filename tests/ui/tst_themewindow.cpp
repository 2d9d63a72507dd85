// The main window's look: the theme list and its buttons, the saved theme,
// what a theme does to the window's colours, the fades and dragging by the
// body.
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "settings/ProfileFile.h"
#include "themes/Theme.h"
#include "ui/AboutDlg.h"
#include "ui/ButtonST.h"
#include "ui/LinkStatic.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/PreferencesDlg.h"
#include "ui/SortedListBox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Both texts begin with "Aujourd'hui", so the saved search "aujou" from Ini matches each joke and
// marks its first five letters.
Collection Jokes()
{
    Collection c;
    c.Add(1, QStringLiteral("Le zèbre"), QStringLiteral("Aujourd'hui le zèbre est venu."), {QStringLiteral("Animaux")})
        .Add(2, QStringLiteral("La girafe"), QStringLiteral("Aujourd'hui la girafe aussi."), {QStringLiteral("Animaux")});
    return c;
}

QByteArray Ini(const QByteArray& theme)
{
    // An empty theme argument writes "DefaultTheme=" with no value, which the tests treat as no
    // saved theme.
    return "[General]\nLastSearch=aujou\n[Theme]\nDefaultTheme=" + theme + "\n";
}

// A theme file with every colour key.
QByteArray FullTheme(const QByteArray& background, const QByteArray& edit, const QByteArray& list,
                     const QByteArray& view, const QByteArray& labels = "102030",
                     const QByteArray& picture = QByteArray())
{
    QByteArray file = "[Background]\nDlgBkColorRGB=" + background + "\n";
    // Only a null QByteArray, the default, leaves the picture key out; an empty but non-null one
    // would still write "DlgBkImage=".
    if (!picture.isNull())
        file += "DlgBkImage=" + picture + "\n";
    // One labels colour goes into all four label keys, so a single value colours the title, the
    // search info, the base info and the theme name.
    return file + "[WidgetColor]\nCEditColorRGB=" + edit + "\nCListBoxColorRGB=" + list
        + "\nCRichEditCtrlColorRGB=" + view + "\nTitreBlagueRGB=" + labels + "\nInfoRechercheRGB=" + labels
        + "\nInfoBaseRGB=" + labels + "\nThemeRGB=" + labels + "\n";
}

// The window started with these theme files (name, content) in themes/.
struct Themed : MainWindow {
    // The lambda makes themes/ and writes each (name, content) pair under it in the temporary
    // working folder the window starts in.
    Themed(const QList<QPair<QString, QByteArray>>& files, const QByteArray& saved = QByteArray())
        : MainWindow(Jokes(), Ini(saved), [&](const TempWorkDir& d) {
            QDir().mkpath(d.Path() + QStringLiteral("/themes"));
            for (const auto& file : files)
                d.Write(QStringLiteral("themes/") + file.first, file.second);
        })
    {
    }
    QString Label() { return Item<QLabel>(IDC_THEME_NAME)->text(); }
    QStringList Slots()
    {
        QStringList names;
        // Reads the raw slots, up to m_nThemeCount, decoding each from CP1252. Slot 0 is included,
        // so callers see "Aucun skin" first.
        for (int i = 0; i < dlg.m_nThemeCount; ++i)
            names << Text::FromCp1252(dlg.m_szThemes[i]);
        return names;
    }
    QByteArray SavedTheme()
    {
        char value[64];
        // The "(missing)" default tells an absent key apart from a key saved with an empty value,
        // which reads back as an empty array.
        Profile::ReadString("Theme", "DefaultTheme", "(missing)", value, sizeof value,
                            QStringLiteral("QuolibracLite.ini"));
        return value;
    }
    // Escape in the search field closes the window, and the close is what writes the current theme
    // name back to the settings file.
    void Close() { QTest::keyClick(Search(), Qt::Key_Escape); }
};

QColor Role(QWidget* w, QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role); }

// Adds up the background refreshes of the eight icon buttons. An unchanged sum shows that no theme
// was applied, and a rise of 8 shows one refresh per button.
int Refreshes(MainWindow& w)
{
    int n = 0;
    for (int id : {IDC_PREFS, IDC_MAIL, IDC_CLIPBOARD, IDC_WEB, IDC_INFO, IDC_FAVOURITE, IDC_THEME_PREV,
                   IDC_THEME_NEXT})
        n += w.Item<CButtonST>(id)->BackgroundRefreshCount();
    return n;
}

// A picture whose every pixel differs from its neighbours, so that a tile
// out of place shows.
QImage Tile()
{
    // Red is 150+12x, up to 222; green is 160+15y, up to 220; blue is 200+3x+4y, up to 234. No
    // channel goes past 255, and red changes with x and green with y, so every one of the 35
    // pixels differs.
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(150 + 12 * x, 160 + 15 * y, 200 + 3 * x + 4 * y));
    return image;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Share of a control's area in the window's picture that shows the tile in
// place, counted from the window's top-left corner.
double TileShare(const QImage& window, const QRect& area, const QImage& tile)
{
    // Each pixel is compared with the tile at (x mod 7, y mod 5) for the tile above, which
    // measures from the window's origin. A share of 1.0 means the tile lies fully in phase there,
    // and text or another picture over part of the area lowers it. QRect's right and bottom are
    // inclusive, so the count matches width times height.
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            same += window.pixel(x, y) == tile.pixel(x % tile.width(), y % tile.height());
    return double(same) / (area.width() * area.height());
}

QList<int> Steps(bool rising)
{
    QList<int> alphas;
    for (int k = 0; k <= 100; ++k)
        alphas << 255 * (rising ? k : 100 - k) / 100;
    return alphas;
}

} // namespace

class TestThemeWindow : public QObject {
    Q_OBJECT
private slots:
    // --- The list and its buttons ---

    void noThemeFiles_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no themes folder") << false;
        QTest::newRow("folder without theme files") << true;
    }
    void noThemeFiles()
    {
        QFETCH(bool, folder);
        MainWindow w(Jokes(), Ini(""), [&](const TempWorkDir& d) {
            if (folder) {
                d.Write(QStringLiteral("themes/lisez-moi.txt"), "pas un thème");
                // A folder whose name ends in .ini must not be taken for a theme file, and neither
                // must the .txt file.
                QDir().mkpath(d.Path() + QStringLiteral("/themes/dossier.ini"));
            }
        });
        QCOMPARE(w.dlg.m_nThemeCount, 1);
        QCOMPARE(QByteArray(w.dlg.m_szThemes[0]), QByteArray("Aucun skin"));
        const int refreshes = Refreshes(w);
        // With only slot 0, next, previous and next again all wrap back to index 0.
        for (int id : {IDC_THEME_NEXT, IDC_THEME_PREV, IDC_THEME_NEXT}) {
            w.Click(id);
            QCOMPARE(w.Item<QLabel>(IDC_THEME_NAME)->text(), QStringLiteral("Aucun skin"));
            QCOMPARE(w.dlg.m_nThemeIndex, 0);
        }
        // Staying on slot 0 applies nothing, so no icon button refreshes its background.
        QCOMPARE(Refreshes(w), refreshes); // nothing was applied
        QVERIFY(w.boxes.boxes.empty());
    }

    void steppingThroughTwoThemes()
    {
        Themed w({{"A.ini", FullTheme("FF0000", "FFFFFF", "FFFFFF", "FFFFFF")},
                  {"B.ini", FullTheme("0000FF", "FFFFFF", "FFFFFF", "FFFFFF")},
                  {"notes.txt", "pas un thème"}});
        // Listed in the folder's own order, whatever it is.
        QStringList listed = w.Slots();
        QCOMPARE(listed.takeFirst(), QStringLiteral("Aucun skin"));
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()), (QSet<QString>{"A.ini", "B.ini"}));
        // chopped(4) removes ".ini", giving the label the window should show for each file.
        const QString first = listed[0].chopped(4);
        const QString second = listed[1].chopped(4);
        // The folder's order is not fixed, so the colour expected on the first click depends on
        // which file was listed first.
        const QColor firstColour = first == QLatin1String("A") ? QColor(Qt::red) : QColor(Qt::blue);

        QCOMPARE(w.Label(), QStringLiteral("Aucun skin"));
        w.Click(IDC_THEME_NEXT);
        QCOMPARE(w.Label(), first);
        QCOMPARE(w.dlg.m_nThemeIndex, 1);
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(), firstColour);
        w.Click(IDC_THEME_NEXT);
        QCOMPARE(w.Label(), second);
        w.Click(IDC_THEME_NEXT);
        QCOMPARE(w.Label(), QStringLiteral("Aucun skin"));
        QCOMPARE(w.dlg.m_nThemeIndex, 0);
        // Slot 0 brings back the application palette's Button colour as the window's background.
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(), QApplication::palette().color(QPalette::Button));
        // Back from "Aucun skin": the last one.
        w.Click(IDC_THEME_PREV);
        QCOMPARE(w.Label(), second);
        w.Click(IDC_THEME_PREV);
        QCOMPARE(w.Label(), first);
        w.Click(IDC_THEME_PREV);
        QCOMPARE(w.Label(), QStringLiteral("Aucun skin"));
        QVERIFY(w.boxes.boxes.empty());
    }

    void labelCutsTheLowerCaseExtensionOnly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        // Only a lower-case ".ini" is cut, and only from its first occurrence on. "Gris.ini.ini"
        // thus shows "Gris", while ".INI" and ".Ini" stay in the label.
        QTest::newRow("lower case") << "Vert.ini"
                                    << "Vert";
        QTest::newRow("capitals, shown whole") << "Bleu.INI"
                                               << "Bleu.INI";
        QTest::newRow("mixed case, shown whole") << "Rose.Ini"
                                                 << "Rose.Ini";
        QTest::newRow("cut at the first .ini") << "Gris.ini.ini"
                                               << "Gris";
        QTest::newRow("accents and blanks") << "Crème brûlée.ini"
                                            << "Crème brûlée";
    }
    void labelCutsTheLowerCaseExtensionOnly()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        Themed w({{file, FullTheme("00FF00", "FFFFFF", "FFFFFF", "FFFFFF")}});
        QCOMPARE(w.Slots(), (QStringList{"Aucun skin", file}));
        w.Click(IDC_THEME_NEXT);
        QCOMPARE(w.Label(), label);
        // The file was read, under its full name.
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(), QColor(Qt::green));
        w.Close();
        // The file's full name, in CP1252, is what the close saves, whatever the label showed.
        QCOMPARE(w.SavedTheme(), Text::ToCp1252(file));
    }

    void namesTheListCannotHold()
    {
        // 31 characters fit a slot, 32 do not; a name outside the program's
        // code page could not be opened again from its slot.
        const QString longest = QString(27, QLatin1Char('L')) + QStringLiteral(".ini");
        const QString tooLong = QString(28, QLatin1Char('T')) + QStringLiteral(".ini");
        QList<QPair<QString, QByteArray>> files{{longest, "[Background]\nDlgBkColorRGB=112233\n"},
                                                {tooLong, "[Background]\nDlgBkColorRGB=445566\n"},
                                                {QStringLiteral("Ωmega.ini"), "[Background]\nDlgBkColorRGB=778899\n"}};
        Themed w(files, Text::ToCp1252(longest));
        QCOMPARE(w.Slots(), (QStringList{"Aucun skin", longest}));
        // The saved name of 31 characters selects it.
        QCOMPARE(w.dlg.m_nThemeIndex, 1);
        // The background 112233 is that of the 31-character file, so the saved name was matched
        // and its file read.
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(), QColor(0x11, 0x22, 0x33));
    }

    void thirtyTwoFilesAndMore()
    {
        QList<QPair<QString, QByteArray>> files;
        // The names run T00 to T32, and each background value is the decimal number i+1.
        for (int i = 0; i < 33; ++i)
            files << qMakePair(QStringLiteral("T%1.ini").arg(i, 2, 10, QLatin1Char('0')),
                               QByteArray("[Background]\nDlgBkColorRGB=") + QByteArray::number(i + 1) + "\n");
        Themed w(files);
        // Slot 0 and the first 31 files the folder lists; the others wait.
        QCOMPARE(w.dlg.m_nThemeCount, 32);
        const QStringList listed = w.Slots();
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), 32);
        for (const QString& name : listed.mid(1))
            QVERIFY(name.startsWith(QLatin1Char('T')) && name.endsWith(QLatin1String(".ini")));
        // Stepping wraps over the 32 entries.
        w.Click(IDC_THEME_PREV);
        QCOMPARE(w.dlg.m_nThemeIndex, 31);
        QCOMPARE(w.Label(), listed[31].chopped(4));
        w.Click(IDC_THEME_NEXT);
        QCOMPARE(w.dlg.m_nThemeIndex, 0);
    }

    // --- The saved theme ---

    void savedThemeAtStartAndClose_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("steps");     // clicks on "Thème suivant" after the start
        QTest::addColumn<QString>("label"); // before the clicks
        QTest::addColumn<QByteArray>("closed");
        QTest::newRow("applied at start, kept") << QByteArray("Bleu.ini") << 0 << "Bleu" << QByteArray("Bleu.ini");
        QTest::newRow("then the next one") << QByteArray("Bleu.ini") << 1 << "Bleu" << QByteArray("");
        // The saved name must match a slot's file name exactly, case and extension included, or
        // the window starts on slot 0. The close then stores the empty name of slot 0, not the
        // saved value it could not match.
        QTest::newRow("case differs: nothing") << QByteArray("bleu.ini") << 0 << "Aucun skin" << QByteArray("");
        QTest::newRow("unknown name: stored empty") << QByteArray("Rouge.ini") << 0 << "Aucun skin" << QByteArray("");
        QTest::newRow("without extension: nothing") << QByteArray("Bleu") << 0 << "Aucun skin" << QByteArray("");
        QTest::newRow("none, then one chosen") << QByteArray("") << 1 << "Aucun skin" << QByteArray("Bleu.ini");
    }
    void savedThemeAtStartAndClose()
    {
        QFETCH(QByteArray, saved);
        QFETCH(int, steps);
        QFETCH(QString, label);
        QFETCH(QByteArray, closed);
        Themed w({{"Bleu.ini", FullTheme("0000FF", "FFFFFF", "FFFFFF", "FFFFFF")}}, saved);
        QCOMPARE(w.Label(), label);
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(),
                 label == QLatin1String("Bleu") ? QColor(Qt::blue) : QApplication::palette().color(QPalette::Button));
        for (int i = 0; i < steps; ++i)
            w.Click(IDC_THEME_NEXT);
        w.Close();
        QVERIFY(!w.dlg.isVisible());
        QCOMPARE(w.SavedTheme(), closed);
    }

    void applyingTheCurrentThemeAgainDoesNothing()
    {
        Themed w({{"Bleu.ini", FullTheme("0000FF", "FFFFFF", "FFFFFF", "FFFFFF")},
                  {"Vert.ini", FullTheme("00FF00", "FFFFFF", "FFFFFF", "FFFFFF")}},
                 "Bleu.ini");
        // Index of Bleu.ini, selected at start from the saved name. It is above 0, since slot 0 is
        // "Aucun skin".
        const int bleu = w.dlg.m_nThemeIndex;
        QVERIFY(bleu > 0);
        // The file on disk is rewritten with magenta and black, so any re-read of it would show.
        w.dir.Write(QStringLiteral("themes/Bleu.ini"), FullTheme("FF00FF", "000000", "000000", "000000"));
        const int refreshes = Refreshes(w);
        // Applying the index already in use must neither re-read the file nor refresh the buttons.
        w.dlg.ApplyTheme(bleu);
        QTest::qWait(50); // time to paint, had anything changed
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(), QColor(Qt::blue));
        QCOMPARE(Role(w.Search(), QPalette::Base), QColor(Qt::white));
        QCOMPARE(Refreshes(w), refreshes);
        // Away and back: the file as it is now; every icon button takes a
        // fresh look at the background.
        w.dlg.ApplyTheme(0);
        // QTRY_COMPARE waits for the refreshes to arrive; 8 is one for each icon button that
        // Refreshes counts.
        QTRY_COMPARE(Refreshes(w), refreshes + 8);
        w.dlg.ApplyTheme(bleu);
        // Coming back to Bleu after slot 0 reads the file as it stands now, with FF00FF for the
        // background and 000000 for the fields.
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(), QColor(Qt::magenta));
        QCOMPARE(Role(w.Search(), QPalette::Base), QColor(Qt::black));
    }

    void themeFileGoneSinceTheStart()
    {
        Themed w({{"Bleu.ini", FullTheme("0000FF", "FFFFFF", "FFFFFF", "FFFFFF")}});
        // The relative path reaches the window's working folder, where the fixture wrote the
        // themes.
        QVERIFY(QFile::remove(QStringLiteral("themes/Bleu.ini")));
        w.Click(IDC_THEME_NEXT);
        // The name shows, the colours are the defaults, and the name is kept.
        QCOMPARE(w.Label(), QStringLiteral("Bleu"));
        // A file gone since the start gives the default colours and raises no error box.
        QCOMPARE(w.dlg.m_theme.m_brBackground.color(), QApplication::palette().color(QPalette::Button));
        QVERIFY(w.boxes.boxes.empty());
        w.Close();
        // The slot's name is still what the close saves.
        QCOMPARE(w.SavedTheme(), QByteArray("Bleu.ini"));
    }

    // --- What a theme does to the window ---

    void colouredControls()
    {
        // Partiel sets only the joke title's colour, so every other colour must fall back to the
        // system palette, not stay from Nuit.
        Themed w({{"Nuit.ini", FullTheme("202040", "101010", "FFFFE0", "E0F0FF", "FFD040")},
                  {"Partiel.ini", "[WidgetColor]\nTitreBlagueRGB=C00000\n"}},
                 "Nuit.ini");
        QCOMPARE(w.Label(), QStringLiteral("Nuit"));
        // The four labels in the theme's colour.
        for (int id : {IDC_JOKE_TITLE, IDC_SEARCH_INFO, IDC_BASE_INFO, IDC_THEME_NAME})
            QCOMPARE(Role(w.Item(id), QPalette::WindowText), QColor(0xFF, 0xD0, 0x40));
        // Fields on their backgrounds, their text black or white to match.
        QCOMPARE(Role(w.Search(), QPalette::Base), QColor(0x10, 0x10, 0x10));
        QCOMPARE(Role(w.Search(), QPalette::Text), QColor(Qt::white));
        QCOMPARE(Role(w.List()->viewport(), QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
        QCOMPARE(Role(w.List(), QPalette::Text), QColor(Qt::black));
        QCOMPARE(Role(w.View(), QPalette::Base), QColor(0xE0, 0xF0, 0xFF));
        QCOMPARE(Role(w.View(), QPalette::Text), QColor(Qt::black));
        // The texts on the dark background (radio buttons, the other labels).
        for (int id : {IDC_SCOPE_TITLE, IDC_SCOPE_LABEL, IDC_SEARCH_LABEL})
            QCOMPARE(Role(w.Item(id), QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(Role(w.Item(IDC_PREFS), QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(Role(&w.dlg, QPalette::Window), QColor(0x20, 0x20, 0x40));

        // What the user sees: the window's face and the list's, in a picture.
        const QImage shot = w.dlg.grab().toImage();
        QCOMPARE(shot.pixelColor(2, 2), QColor(0x20, 0x20, 0x40));
        // The points lie 3 pixels inside the bottom-right corner of each viewport. They are mapped
        // into dialog coordinates so they can be read from the dialog's grab.
        const QPoint inList = w.List()->viewport()->mapTo(&w.dlg, QPoint(w.List()->viewport()->width() - 3, w.List()->viewport()->height() - 3));
        QCOMPARE(shot.pixelColor(inList), QColor(0xFF, 0xFF, 0xE0));
        const QPoint inView = w.View()->viewport()->mapTo(&w.dlg, QPoint(w.View()->viewport()->width() - 3, w.View()->viewport()->height() - 3));
        QCOMPARE(shot.pixelColor(inView), QColor(0xE0, 0xF0, 0xFF));

        // A theme of one key: nothing of the earlier one stays.
        for (int i = 0; i < 3 && w.Label() != QLatin1String("Partiel"); ++i)
            w.Click(IDC_THEME_NEXT);
        QCOMPARE(w.Label(), QStringLiteral("Partiel"));
        const QPalette system = QApplication::palette();
        QCOMPARE(Role(w.Item(IDC_JOKE_TITLE), QPalette::WindowText), QColor(0xC0, 0, 0));
        QCOMPARE(Role(w.Item(IDC_SEARCH_INFO), QPalette::WindowText), system.color(QPalette::WindowText));
        QCOMPARE(Role(w.Search(), QPalette::Base), system.color(QPalette::Base));
        QCOMPARE(Role(w.Search(), QPalette::Text), system.color(QPalette::Text));
        QCOMPARE(Role(w.View(), QPalette::Base), system.color(QPalette::Base));
        QCOMPARE(Role(w.Item(IDC_SCOPE_TITLE), QPalette::WindowText), system.color(QPalette::WindowText));
        // The background, which Partiel does not set, returns to the palette's Button colour, as
        // on slot 0.
        QCOMPARE(w.dlg.grab().toImage().pixelColor(2, 2), system.color(QPalette::Button));
    }

    void readableOnADarkDesktop()
    {
        // A desktop whose palette writes light text on dark fields.
        const QPalette before = QApplication::palette();
        // A dark application palette for the test; the original is put back at the end, after the
        // block has closed the window.
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        QApplication::setPalette(dark);
        {
            // Light fields and background, and no label colours.
            Themed w({{"Clair.ini", "[Background]\nDlgBkColorRGB=F8F4E8\n[WidgetColor]\nCEditColorRGB=FFFFFF\n"
                                    "CListBoxColorRGB=FFFFF0\nCRichEditCtrlColorRGB=FAFAFA\n"}},
                     "Clair.ini");
            // On the theme's light fields the text must be black, not the desktop's light text
            // colour.
            for (QWidget* field : {static_cast<QWidget*>(w.Search()), static_cast<QWidget*>(w.List()),
                                   static_cast<QWidget*>(w.View())})
                QCOMPARE(Role(field, QPalette::Text), QColor(Qt::black));
            // The radio button sits on the light F8F4E8 background, so its text is black too.
            QCOMPARE(Role(w.Item(IDC_SCOPE_TEXT), QPalette::WindowText), QColor(Qt::black));
            // What the joke view shows: a joke in black on its light field.
            w.Select(QStringLiteral("Le zèbre"));
            QCOMPARE(w.View()->toPlainText(), QStringLiteral("Aujourd'hui le zèbre est venu."));
            QVERIFY(!MarkedPositions(w.View()).isEmpty()); // "Aujou" marked
            const QImage view = w.View()->viewport()->grab().toImage();
            int black = 0;
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x)
                    black += view.pixelColor(x, y).lightness() < 40;
            QVERIFY2(black > 20, qPrintable(QString::number(black)));
        }
        QApplication::setPalette(before);
    }

    void jokeOnShowTakesTheNewTextColour()
    {
        // Nothing is saved, so the window starts on slot 0 and the joke is shown before Nuit is
        // applied.
        Themed w({{"Nuit.ini", FullTheme("202040", "101010", "101010", "101010", "FFD040")}});
        w.Select(QStringLiteral("Le zèbre"));
        const QList<int> marks = MarkedPositions(w.View());
        // Five marked positions, one for each letter of "Aujou", from the saved search.
        QCOMPARE(marks.size(), 5); // "Aujou"
        w.Click(IDC_THEME_NEXT);
        QCOMPARE(Role(w.View(), QPalette::Text), QColor(Qt::white));
        // The text shows in white on the dark view, the marks still red.
        QCOMPARE(MarkedPositions(w.View()), marks);
        const QImage view = w.View()->viewport()->grab().toImage();
        int white = 0, red = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const QColor c = view.pixelColor(x, y);
                // Near-white pixels count as the text in white; red is counted loosely, with the
                // red channel high and well above green and blue.
                white += c.red() > 220 && c.green() > 220 && c.blue() > 220;
                // Red, lightened as far as the dark view needs.
                red += c.red() > 200 && c.red() - c.green() > 80 && c.red() - c.blue() > 80;
            }
        QVERIFY2(white > 20, qPrintable(QString::number(white)));
        QVERIFY2(red > 5, qPrintable(QString::number(red)));
    }

    void tiledPictureBehindTheTexts()
    {
        const QImage tile = Tile();
        // The picture's path is relative to the working folder. The red colour key is given so the
        // test can check that the picture replaces it.
        Themed w({{"Motif.ini", "[Background]\nDlgBkColorRGB=FF0000\nDlgBkImage=themes/motif.png\n"},
                  {"motif.png", Png(tile)}},
                 "Motif.ini");
        QCOMPARE(w.dlg.m_theme.m_brBackground.style(), Qt::TexturePattern);
        const QImage shot = w.dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Equal sizes mean one device pixel per pixel, so widget coordinates can index the grab
        // directly.
        QCOMPARE(shot.size(), w.dlg.size()); // one device pixel a pixel
        // The window's own background: the tile from its top-left corner.
        QCOMPARE(TileShare(shot, QRect(0, 0, 40, 20), tile), 1.0);
        // A text and a radio button show the same picture behind their text,
        // in line with the window's: most of their box is the tile in place.
        for (int id : {IDC_SCOPE_LABEL, IDC_SCOPE_TITLE, IDC_SEARCH_INFO}) {
            const QRect area = w.Item(id)->geometry();
            const double share = TileShare(shot, area, tile);
            // Below 1.0 because the text covers part of the box, above 0.5 because the rest shows
            // the window's tile in phase, not one restarted at the control's own corner.
            QVERIFY2(share > 0.5 && share < 1.0, qPrintable(QString::number(share) + w.Item(id)->objectName()));
            // Not the theme's colour, which the picture replaced.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    QVERIFY(shot.pixel(x, y) != qRgb(255, 0, 0));
        }
    }

    void aboutLinksShowThePictureInLine()
    {
        const QImage tile = Tile();
        CTheme theme;
        // A QBrush made from a pixmap has the TexturePattern style, like the theme brush read from
        // a file with a picture.
        theme.m_brBackground = QBrush(QPixmap::fromImage(tile));
        CAboutDlg about;
        about.SetTheme(&theme);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage shot = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), about.size());
        QCOMPARE(TileShare(shot, QRect(0, 0, 20, 10), tile), 1.0);
        for (CLinkStatic* link : {about.m_linkWeb, about.m_linkMail}) {
            const double share = TileShare(shot, link->geometry(), tile);
            // A lower bound than for the main window's labels, since the link text covers more of
            // each link's box.
            QVERIFY2(share > 0.3 && share < 1.0, qPrintable(QString::number(share)));
        }
    }

    void secondaryDialogsTakeTheTheme()
    {
        Themed w({{"Vert.ini", FullTheme("20A040", "E0FFE0", "FFFFFF", "FFFFFF")}}, "Vert.ini");
        // Preferences from the main window: the theme's brushes.
        FakeFontChooser chooser{std::nullopt};
        QColor edit, face;
        // The callback runs on the modal dialog once it opens, takes its field and face colours,
        // and lets the click return.
        ModalDriver prefs([&](QWidget* dialog) {
            edit = Role(dialog->findChild<QLineEdit*>(QStringLiteral("IDC_PSEUDO")), QPalette::Base);
            face = dialog->grab().toImage().pixelColor(2, 2);
        });
        w.Click(IDC_PREFS);
        QVERIFY(prefs.ran);
        QCOMPARE(edit, QColor(0xE0, 0xFF, 0xE0));
        QCOMPARE(face, QColor(0x20, 0xA0, 0x40));
        // Without SetTheme: the default colours.
        CSettings settings;
        // A dialog built without SetTheme keeps the application colours, Base for the field and
        // Window for the face.
        CPreferencesDlg alone(&settings);
        QCOMPARE(Role(alone.GetDlgItem(IDC_PSEUDO), QPalette::Base), QApplication::palette().color(QPalette::Base));
        alone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&alone));
        QCOMPARE(alone.grab().toImage().pixelColor(2, 2), QApplication::palette().color(QPalette::Window));
        // About from the Info button: the theme's background.
        ModalDriver about([&](QWidget* dialog) { face = dialog->grab().toImage().pixelColor(2, 2); });
        w.Click(IDC_INFO);
        QVERIFY(about.ran);
        QCOMPARE(face, QColor(0x20, 0xA0, 0x40));
    }

    // --- Fades ---

    void fadeInOnTheFirstTickOfTimer1()
    {
        FakeWindowOpacity opacity;
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes().Install(dir);
        CMainDlg dlg;
        dlg.OnInitDialog();
        // Invisible from the layered set-up on.
        QCOMPARE(opacity.alphas, QList<int>{0});
        QVERIFY(dlg.m_bFadeIn);
        // Another timer's tick does nothing.
        dlg.OnTimer(2);
        QCOMPARE(opacity.alphas, QList<int>{0});
        // Timer 1's first tick: the 101 steps up.
        QTRY_VERIFY(!dlg.m_bFadeIn);
        QCOMPARE(opacity.alphas.mid(1), Steps(true));
        // The 102 values are the initial 0 plus the 101 steps of Steps(true), whose own first
        // value is 0 again.
        QCOMPARE(opacity.alphas.size(), 102);
        QCOMPARE(opacity.alphas[1], 0);
        QCOMPARE(opacity.alphas.last(), 255);
        for (QWidget* window : opacity.windows)
            QCOMPARE(window, static_cast<QWidget*>(&dlg));
        // Timer 1 is stopped, and a late tick does nothing.
        QTest::qWait(50);
        // The timer is stopped, so a late fade tick adds nothing.
        dlg.OnTimer(CMainDlg::kFadeTimer);
        QCOMPARE(opacity.alphas.size(), 102);
        QVERIFY(boxes.boxes.empty());
    }

    void fadeOutAtCloseAfterTheSettingsAreWritten()
    {
        FakeWindowOpacity opacity;
        MainWindow w(Jokes(), Ini(""));
        // Waits for the whole fade-in, then clears it so that only the fade-out is recorded.
        QTRY_COMPARE(opacity.alphas.size(), 102);
        opacity.alphas.clear();
        QByteArray fileAtFade;
        ScopedFake<Platform::WindowOpacitySeam> watch(Platform::WindowOpacity(), [&](QWidget*, int alpha) {
            // The first fade-out call copies the settings file. This shows that LastSearch was
            // written before the window began to fade.
            if (opacity.alphas.isEmpty())
                fileAtFade = FileBytes(QStringLiteral("QuolibracLite.ini"));
            opacity.alphas << alpha;
            // Returning 1 lets the fade go on as if the platform accepted each value.
            return 1;
        });
        w.Search()->setText(QStringLiteral("girafe"));
        QTest::keyClick(w.Search(), Qt::Key_Escape);
        QVERIFY(!w.dlg.isVisible());
        // Exactly the 101 falling steps, from 255 to 0, with no initial value this time.
        QCOMPARE(opacity.alphas, Steps(false));
        QCOMPARE(opacity.alphas.first(), 255);
        QCOMPARE(opacity.alphas.last(), 0);
        QVERIFY2(fileAtFade.contains("LastSearch=girafe"), fileAtFade.constData());
        QVERIFY(!w.dlg.m_hUser32);
        // After the close nothing more is asked of the window.
        w.dlg.FadeOut();
        // A second FadeOut after the close leaves the count at 101.
        QCOMPARE(opacity.alphas.size(), 101);
    }

    void platformWithoutOpacity()
    {
        // A platform that says no: the window shows, opaque, and nothing is
        // reported.
        {
            FakeWindowOpacity opacity(0);
            MainWindow w(Jokes(), Ini(""));
            QTRY_VERIFY(!w.dlg.m_bFadeIn);
            // Even when each call reports no, the fade-in makes all 102 calls, ends, and the
            // window stays shown with no box.
            QCOMPARE(opacity.alphas.size(), 102);
            QVERIFY(w.dlg.isVisible());
            QVERIFY(w.boxes.boxes.empty());
        }
        // The real one under the offscreen platform, which has no opacity:
        // the window is never made transparent.
        MainWindow w(Jokes(), Ini(""));
        QTRY_VERIFY(!w.dlg.m_bFadeIn);
        QCOMPARE(w.dlg.windowOpacity(), 1.0);
        // A direct call also returns 0 and leaves the opacity unchanged.
        QCOMPARE(w.dlg.SetLayeredAttributes(&w.dlg, 0, 128, CMainDlg::LWA_ALPHA), 0);
        QCOMPARE(w.dlg.windowOpacity(), 1.0);
        QVERIFY(w.boxes.boxes.empty());
    }

    // --- Dragging by the body ---

    void pressOnTheBodyMovesTheWindow_data()
    {
        QTest::addColumn<int>("id"); // 0: the body
        QTest::addColumn<bool>("moves");
        QTest::newRow("body") << 0 << true;
        // A label takes no press, so the press reaches the body and starts the drag. Fields and
        // buttons keep the press for themselves.
        QTest::newRow("a text (takes no press)") << IDC_SCOPE_LABEL << true;
        QTest::newRow("search field") << IDC_SEARCH_TEXT << false;
        QTest::newRow("result list") << IDC_RESULT_LIST << false;
        QTest::newRow("joke view") << IDC_JOKE_VIEW << false;
        QTest::newRow("radio button") << IDC_SCOPE_TITLE << false;
        QTest::newRow("icon button") << IDC_PREFS << false;
    }
    void pressOnTheBodyMovesTheWindow()
    {
        QFETCH(int, id);
        QFETCH(bool, moves);
        MainWindow w(Jokes(), Ini(""));
        FakeSystemMove move;
        FakeFontChooser chooser{std::nullopt};
        // Kept alive so that the modal Preferences dialog the press opens is handled and does not
        // block the test.
        ModalDriver anyDialog; // the Preferences button opens its dialog
        QWidget* target = &w.dlg;
        // A point 5 pixels in from the top-right corner. childAt below checks that no control
        // covers it.
        QPoint at(w.dlg.width() - 5, 5);
        if (id != 0) {
            target = w.Item(id);
            at = target->rect().center();
            // Scroll areas take the mouse on their viewport, so the press goes there, at its
            // centre.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
                target = area->viewport();
                at = target->rect().center();
            }
        } else {
            QVERIFY(w.dlg.childAt(at) == nullptr);
        }
        QVERIFY(!w.dlg.m_bDragging);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        // A press that moves the window starts a system move of the dialog, which FakeSystemMove
        // records.
        QCOMPARE(w.dlg.m_bDragging, moves);
        QCOMPARE(move.windows, moves ? QList<QWidget*>{&w.dlg} : QList<QWidget*>{});
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        // The release ends any drag, whether or not one began.
        QVERIFY(!w.dlg.m_bDragging);
    }
};

QTEST_MAIN(TestThemeWindow)
#include "tst_themewindow.moc"
