// The themes that ship with the program (themes/shipped/, copied to
// build/themes/): every file reads, every key it has is one the program knows
// with a valid value, every picture it names loads, and in the real window
// every text reaches a contrast of 4.5:1 against what it is drawn on; so do
// the colours the program picks itself (search marks, links, placeholders,
// disabled texts) in every window, at 7:1 in the high-contrast theme.
#include "tests/platform/Fakes.h"
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "themes/Theme.h"
#include "ui/AboutDlg.h"
#include "ui/ControlIds.h"
#include "ui/LinkStatic.h"
#include "ui/MailAdvancedDlg.h"
#include "ui/MailDlg.h"
#include "ui/MainDlg.h"
#include "ui/PreferencesDlg.h"
#include "ui/SortedListBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

const QString kShipped = QStringLiteral(QL_TEST_SOURCE_DIR "/themes/shipped");

QStringList ShippedThemes()
{
    return QDir(kShipped).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
}

// Copies the shipped folder to themes/ of the working folder, as the build
// lays it out beside the program.
void InstallShipped(const TempWorkDir& dir)
{
    QDir().mkpath(dir.Path() + QStringLiteral("/themes"));
    for (const QString& name : QDir(kShipped).entryList(QDir::Files))
        dir.Write(QStringLiteral("themes/") + name, FileBytes(kShipped + QLatin1Char('/') + name));
}

const QStringList kColourKeys{"DlgBkColorRGB", "CEditColorRGB", "CListBoxColorRGB", "CRichEditCtrlColorRGB",
                              "TitreBlagueRGB", "InfoRechercheRGB", "InfoBaseRGB", "ThemeRGB"};

// Where each known key lives.
QString SectionOf(const QString& key)
{
    if (key == QLatin1String("DlgBkColorRGB") || key == QLatin1String("DlgBkImage"))
        return QStringLiteral("background");
    if (key == QLatin1String("RoundedCorners"))
        return QStringLiteral("window");
    return kColourKeys.contains(key) ? QStringLiteral("widgetcolor") : QString();
}

QString Ratio(double r) { return QString::number(r, 'f', 2); }

// The search marks of the view as it shows them: the stretches with a colour
// of their own, with that colour and whether they are bold.
struct ShownMark {
    QString text;
    QColor colour;
    bool bold;
};
std::vector<ShownMark> ShownMarks(const QTextEdit* view)
{
    std::vector<ShownMark> marks;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                marks.push_back({it.fragment().text(), format.foreground().color(), format.fontWeight() >= QFont::Bold});
        }
    }
    return marks;
}

// What a control's text is drawn on, as the window paints it: the field's
// base, a button's face, or (for a see-through text) the window's background.
QColor Behind(const QWidget* control, const QWidget* window, QPalette::ColorGroup group, QPalette::ColorRole& text)
{
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractItemView*>(control)
        || qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)) {
        text = QPalette::Text;
        return Theme::AverageColour(control->palette().brush(group, QPalette::Base));
    }
    if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QComboBox*>(control)) {
        text = QPalette::ButtonText;
        return control->palette().color(group, QPalette::Button);
    }
    // Icon buttons draw their captions in the button text colour.
    text = control->inherits("CButtonST") ? QPalette::ButtonText : QPalette::WindowText;
    return Theme::AverageColour(window->palette().brush(group, QPalette::Window));
}

// Every control of a window, as if disabled, and every field's placeholder
// reach `target` on what they are drawn on.
void CheckDisabledAndPlaceholders(QWidget* window, double target, const QString& theme)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || qobject_cast<CLinkStatic*>(control))
            continue;
        const bool field = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractItemView*>(control)
            || qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control);
        const bool text = field || qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)
            || qobject_cast<QComboBox*>(control);
        if (!text || control->parentWidget() != window)
            continue;
        QPalette::ColorRole role = QPalette::WindowText;
        const QColor behind = Behind(control, window, QPalette::Disabled, role);
        const double disabled = Theme::ContrastRatio(control->palette().color(QPalette::Disabled, role), behind);
        QVERIFY2(disabled >= target, qPrintable(QStringLiteral("%1, %2 %3 disabled: %4").arg(theme, window->objectName(), control->objectName(), Ratio(disabled))));
        if (field) {
            const QColor base = Theme::AverageColour(control->palette().brush(QPalette::Active, QPalette::Base));
            const double hint = Theme::ContrastRatio(control->palette().color(QPalette::Active, QPalette::PlaceholderText), base);
            QVERIFY2(hint >= target, qPrintable(QStringLiteral("%1, %2 %3 placeholder: %4").arg(theme, window->objectName(), control->objectName(), Ratio(hint))));
        }
    }
}

} // namespace

class TestShippedThemes : public QObject {
    Q_OBJECT
private slots:
    void theSetWeShip()
    {
        const QStringList themes = ShippedThemes();
        QVERIFY2(themes.size() >= 6, qPrintable(themes.join(',')));
        // Each fits a slot of the theme list and the saved setting.
        for (const QString& name : themes) {
            QByteArray bytes;
            QVERIFY2(Text::ToCp1252Strict(name, bytes) && bytes.size() <= 31, qPrintable(name));
        }
        // The build put them beside the program, byte for byte.
        const QString built = QFileInfo(QStringLiteral(QL_TEST_DATA_FILE)).path() + QStringLiteral("/themes/");
        for (const QString& name : QDir(kShipped).entryList(QDir::Files))
            QVERIFY2(FileBytes(built + name) == FileBytes(kShipped + QLatin1Char('/') + name)
                         && QFile::exists(built + name),
                     qPrintable(name));
    }

    void everyKeyKnownAndValid_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : ShippedThemes())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyKeyKnownAndValid()
    {
        QFETCH(QString, name);
        TempWorkDir dir;
        InstallShipped(dir);
        const QByteArray content = FileBytes(QStringLiteral("themes/") + name);
        QVERIFY(!content.isEmpty());
        QString section;
        QStringList seen;
        for (const QByteArray& raw : content.split('\n')) {
            const QString line = Text::FromCp1252(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
                continue;
            if (line.startsWith(QLatin1Char('['))) {
                QVERIFY2(line.endsWith(QLatin1Char(']')), qPrintable(line));
                section = line.mid(1, line.size() - 2).trimmed().toLower();
                continue;
            }
            const int equals = line.indexOf(QLatin1Char('='));
            QVERIFY2(equals > 0, qPrintable(line));
            const QString key = line.left(equals).trimmed();
            const QByteArray value = Text::ToCp1252(line.mid(equals + 1).trimmed());
            QVERIFY2(SectionOf(key) == section, qPrintable(name + QLatin1String(": ") + line));
            QVERIFY2(!seen.contains(key), qPrintable(name + QLatin1String(": twice ") + key));
            seen << key;
            if (kColourKeys.contains(key)) {
                // A colour, written as six hexadecimal digits.
                QVERIFY2(value.size() == 6 && Theme::ParseColour(value.constData()).has_value(),
                         qPrintable(name + QLatin1String(": ") + line));
            } else if (key == QLatin1String("DlgBkImage")) {
                // A picture of ours, found from the working folder.
                const QImage picture = CTheme::LoadPicture(QString::fromLatin1(value));
                QVERIFY2(!picture.isNull(), qPrintable(name + QLatin1String(": ") + line));
                QVERIFY(value.startsWith("themes/"));
            }
        }
        // Every colour is given, so nothing depends on the desktop's colours.
        for (const QString& key : kColourKeys)
            QVERIFY2(seen.contains(key), qPrintable(name + QLatin1String(": no ") + key));

        // And the program reads it so.
        CTheme theme;
        theme.Load(Text::ToCp1252(QStringLiteral("./themes/") + name).constData());
        QVERIFY(theme.m_bBackgroundGiven && theme.m_bEditGiven && theme.m_bListBoxGiven && theme.m_bRichEditGiven);
        QCOMPARE(theme.m_brBackground.style() == Qt::TexturePattern, seen.contains(QStringLiteral("DlgBkImage")));
    }

    void readableInTheWindow()
    {
        Collection jokes;
        jokes.Add(1, QStringLiteral("Une blague"), QStringLiteral("Aujourd'hui, une blague."));
        MainWindow w(jokes, QByteArray(), [](const TempWorkDir& dir) { InstallShipped(dir); });
        const QStringList shipped = ShippedThemes();
        QCOMPARE(w.dlg.m_nThemeCount, shipped.size() + 1);

        bool dark = false, highContrast = false, picture = false;
        QStringList visited;
        for (int step = 0; step < shipped.size(); ++step) {
            w.Click(IDC_THEME_NEXT);
            const QString label = w.Item<QLabel>(IDC_THEME_NAME)->text();
            visited << label;
            const CTheme& theme = w.dlg.m_theme;
            const QColor background = Theme::AverageColour(theme.m_brBackground);
            double least = 21;
            auto check = [&](QWidget* control, QPalette::ColorRole textRole, const QColor& behind) {
                const double ratio = Theme::ContrastRatio(control->palette().color(QPalette::Active, textRole), behind);
                least = std::min(least, ratio);
                QVERIFY2(ratio >= 4.5, qPrintable(label + QLatin1String(": ") + control->objectName() + QLatin1String(" ") + Ratio(ratio)));
            };
            // The four labels and every other text on the background.
            for (int id : {IDC_JOKE_TITLE, IDC_SEARCH_INFO, IDC_BASE_INFO, IDC_THEME_NAME, IDC_SEARCH_LABEL,
                           IDC_SCOPE_LABEL, IDC_SCOPE_TITLE, IDC_SCOPE_TEXT, IDC_SCOPE_BOTH})
                check(w.Item(id), QPalette::WindowText, background);
            for (int id : {IDC_PREFS, IDC_WEB, IDC_INFO})
                check(w.Item(id), QPalette::ButtonText, background);
            // The texts on the edit, the list and the view.
            for (QWidget* field : {static_cast<QWidget*>(w.Search()), static_cast<QWidget*>(w.List()),
                                   static_cast<QWidget*>(w.View())})
                check(field, QPalette::Text, field->palette().color(QPalette::Active, QPalette::Base));
            QCOMPARE(w.View()->palette().color(QPalette::Base), ToQColor(theme.m_crRichEditBk));

            dark = dark || Theme::RelativeLuminance(background) < 0.05;
            highContrast = highContrast || least >= 7.0;
            picture = picture || theme.m_brBackground.style() == Qt::TexturePattern;
        }
        QCOMPARE(visited.size(), shipped.size());
        QVERIFY2(dark, "no dark theme");
        QVERIFY2(highContrast, "no theme reaching 7:1 for every text");
        QVERIFY2(picture, "no theme with a picture");
        QVERIFY(w.boxes.boxes.empty());
    }

    void programColoursReadable()
    {
        FakeKeyring keyring;
        Collection jokes;
        jokes.Add(1, QStringLiteral("Une blague"), QStringLiteral("Aujourd'hui, une blague pour aujourd'hui."));
        MainWindow w(jokes, QByteArray(), [](const TempWorkDir& dir) { InstallShipped(dir); });
        // A joke on show with its marks, through every theme: the marks on
        // show take each theme's colour as it comes.
        w.Type(QStringLiteral("aujourd"));
        w.Select(QStringLiteral("Une blague"));
        QCOMPARE(ShownMarks(w.View()).size(), std::size_t(2));

        bool highContrastSeen = false;
        for (int step = 0; step < ShippedThemes().size(); ++step) {
            w.Click(IDC_THEME_NEXT);
            const QString label = w.Item<QLabel>(IDC_THEME_NAME)->text();
            const CTheme& theme = w.dlg.m_theme;
            const double target = theme.ContrastTarget();
            if (label == QStringLiteral("Contraste élevé")) {
                QCOMPARE(target, 7.0);
                highContrastSeen = true;
            }

            // The marks: bold, red, and readable on the view.
            const QColor view = w.View()->palette().color(QPalette::Active, QPalette::Base);
            const auto marks = ShownMarks(w.View());
            QCOMPARE(marks.size(), std::size_t(2));
            for (const ShownMark& mark : marks) {
                QCOMPARE(mark.text.toLower(), QStringLiteral("aujourd"));
                QVERIFY(mark.bold);
                const int hue = mark.colour.toHsl().hslHue();
                QVERIFY2((hue <= 10 || hue >= 350) && mark.colour.toHsl().hslSaturation() > 100,
                         qPrintable(label + QLatin1String(": mark ") + mark.colour.name()));
                const double ratio = Theme::ContrastRatio(mark.colour, view);
                QVERIFY2(ratio >= target, qPrintable(label + QLatin1String(": mark ") + mark.colour.name() + QLatin1String(" ") + Ratio(ratio)));
            }

            // The About box's links, in each state, on what shows behind them.
            CAboutDlg about;
            about.SetTheme(&theme);
            for (int id : {IDC_LINK_WEB, IDC_LINK_MAIL}) {
                auto* link = static_cast<CLinkStatic*>(about.GetDlgItem(id));
                const QColor face = link->palette().color(QPalette::Button);
                const QColor behind =
                    face.alpha() == 0 ? Theme::AverageColour(about.palette().brush(QPalette::Window)) : face;
                for (const auto& [hover, visited] : {std::pair{false, false}, {false, true}, {true, false}}) {
                    link->m_bHover = hover;
                    link->m_bVisited = visited;
                    const double ratio = Theme::ContrastRatio(link->CtlColor(), behind);
                    QVERIFY2(ratio >= target, qPrintable(QStringLiteral("%1: link %2 (%3%4) %5").arg(label, link->objectName(), hover ? "hovered" : "", visited ? "visited" : "", Ratio(ratio))));
                }
            }

            // Placeholders and disabled texts in every window.
            CPreferencesDlg prefs(&w.dlg.m_settings);
            prefs.SetTheme(&theme);
            CMailDlg mail(&w.dlg.m_settings);
            mail.SetTheme(&theme);
            CMailAdvancedDlg advanced(&w.dlg.m_settings, QByteArray("smtp.example.org"));
            advanced.SetTheme(&theme);
            // The port field shows its hint while empty.
            QVERIFY(advanced.m_editPort->text().isEmpty() && !advanced.m_editPort->placeholderText().isEmpty());
            for (QWidget* window : std::initializer_list<QWidget*>{&w.dlg, &about, &prefs, &mail, &advanced}) {
                CheckDisabledAndPlaceholders(window, target, label);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(highContrastSeen);
        QVERIFY(w.boxes.boxes.empty());
    }
};

QTEST_MAIN(TestShippedThemes)
#include "tst_shippedthemes.moc"
