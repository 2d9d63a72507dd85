// The Preferences dialog on its own (texts, layout, the edits, the font
// chooser, the reset) and run from the main window's "Préf." button (the
// settings file, the joke view's font and marks).
#include "base/Cp1252Literal.h"
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "settings/FontRecord.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/MainDlg.h"
#include "ui/PreferencesDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include "ui/SortedListBox.h"
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A relative name, resolved against the current folder.
const QString kIni = QStringLiteral("QuolibracLite.ini");

// Sets a pixel size rather than a point size, so the fonts compare by pixelSize() with what a
// record's negative height gives back.
QFont PixelFont(const QString& family, int pixels, int weight = QFont::Normal, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

// The font a user picks in the tests: nothing like the dialog's own.
QFont Chosen() { return PixelFont(QStringLiteral("DejaVu Serif"), 23, QFont::Bold, true); }

// Renders a record the way the settings file keeps it. For example, Chosen() gives "DejaVu
// Serif;700;1;-23;0": the family, the weight, the italic flag, the negative pixel height and a
// last field.
QByteArray Formatted(const CFontRecord& font)
{
    char text[64];
    font.Format(text, sizeof text);
    return text;
}

// The template font's five values, as the settings file keeps them.
CFontRecord DialogFontRecord() { return CFontRecord::FromQFont(Dialog::TemplateFont()); }

// The dialog on a settings record loaded from a file of the test's own.
struct Prefs {
    // Boxes are answered No unless a test changes `answer`, so the reset question is refused by
    // default.
    BoxRecorder boxes{BoxAnswer::No};
    TempWorkDir dir;
    CSettings settings;
    std::unique_ptr<CPreferencesDlg> dlg;

    // An empty `ini` writes no file, so Load starts from a missing settings file.
    explicit Prefs(const QByteArray& ini = {})
    {
        if (!ini.isEmpty())
            dir.Write(kIni, ini);
        settings.Load(kIni);
        // The dialog gets the record's address; confirming writes into `settings`, which the tests
        // then read.
        dlg = std::make_unique<CPreferencesDlg>(&settings);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            qFatal("dialog not exposed");
    }
    // Casts without checking the type, so the caller must name the right class for the id.
    template <typename T = QWidget>
    T* Item(int id)
    {
        return static_cast<T*>(dlg->GetDlgItem(id));
    }
    QLineEdit* Edit(int id) { return Item<QLineEdit>(id); }
    void Click(int id) { QTest::mouseClick(Item(id), Qt::LeftButton); }
    // Finds a label by its exact text; controls without an id are found this way. Returns the
    // first match, or null when none matches.
    QLabel* Static(const QString& text)
    {
        for (QLabel* label : dlg->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    }
};

// The main window, started on a collection and a settings file
// of the test's own.
struct Window : MainWindow {
    // "&Raz préférences" questions are answered No unless a test says so.
    explicit Window(const Collection& collection, const QByteArray& ini = {})
        : MainWindow(collection, ini, BoxAnswer::No)
    {
    }
    // The settings file of this window's temporary folder.
    QString IniPath() const { return QDir(dir.Path()).filePath(kIni); }
    // Clicks "Préf." and lets `drive` work the dialog while it runs modally.
    // Answers whether the dialog ran.
    bool Preferences(const std::function<void(CPreferencesDlg&)>& drive)
    {
        // The driver calls the lambda on the modal widget while that widget runs. A failed check
        // returns from the lambda, so `drive` is not called on a widget that is not the
        // Preferences dialog.
        ModalDriver driver([&](QWidget* modal) {
            auto* prefs = qobject_cast<CPreferencesDlg*>(modal);
            QVERIFY2(prefs, qPrintable(modal->objectName()));
            drive(*prefs);
        });
        // The click returns only once the modal dialog has closed.
        Click(IDC_PREFS);
        // False when no modal widget reached the driver.
        return driver.ran;
    }
};

// Helpers for the dialog that the main window opens, which has no Prefs around it.
void ClickIn(CPreferencesDlg& dlg, int id) { QTest::mouseClick(dlg.GetDlgItem(id), Qt::LeftButton); }
QLineEdit* EditIn(CPreferencesDlg& dlg, int id) { return static_cast<QLineEdit*>(dlg.GetDlgItem(id)); }

// The fonts the view's characters are drawn in, as "family/pixel size", one
// entry per distinct font.
QStringList DrawnFonts(QTextEdit* view)
{
    // The fonts are collected in the order they first appear.
    QStringList fonts;
    QTextCursor cursor(view->document());
    // characterCount() counts the closing paragraph separator, so the loop stops one short of it.
    const int end = view->document()->characterCount() - 1;
    for (int position = 0; position < end; ++position) {
        // charFormat() gives the format of the character before the cursor, hence position + 1 to
        // read the character at `position`.
        cursor.setPosition(position + 1);
        // resolve() fills whatever the character's format leaves unset from the document's default
        // font, so plain text reports the view's font.
        const QFont font = cursor.charFormat().font().resolve(view->document()->defaultFont());
        const QString entry = QStringLiteral("%1/%2").arg(font.family()).arg(font.pixelSize());
        // A view drawn in one font gives a single entry, such as "DejaVu Sans/15".
        if (!fonts.contains(entry))
            fonts << entry;
    }
    return fonts;
}

// The ViewFont value of a settings file.
QByteArray SavedViewFont(const QString& path)
{
    // The value is empty when the key is missing.
    char value[64];
    Profile::ReadString("General", "ViewFont", "", value, sizeof value, path);
    return value;
}

// Uses the same form as DrawnFonts, so the two can be compared.
QString FontEntry(const QFont& font) { return QStringLiteral("%1/%2").arg(font.family()).arg(font.pixelSize()); }

// A settings file with every key, in the order the program writes them.
QByteArray FullIni(const QByteArray& viewFont)
{
    // Written as Windows-1252 bytes, with every key filled except ViewFont, which the caller
    // gives; Prefered holds id 2.
    return QL_CP1252("[General]\n"
                     "LastSearch=zèbre\n"
                     "ViewFont=")
        + viewFont + QL_CP1252("\n"
                               "Prefered=2\n"
                               "[Theme]\n"
                               "DefaultTheme=bleu.ini\n"
                               "[Email]\n"
                               "Pseudo=Zoé\n"
                               "EmailSender=zoe@example.org\n"
                               "EmailLastRecipient=ami@example.org\n"
                               "SmtpServer=smtp.example.org\n");
}

// The two "Animaux" jokes contain "zèbre"; the "Nature" joke does not.
Collection Zoo()
{
    Collection c;
    // Add returns the collection, so the calls chain.
    c.Add(1, QStringLiteral("Zèbre rayé"), QStringLiteral("Zèbre ! dit le zèbre au zèbre."),
          {QStringLiteral("Animaux")})
        .Add(2, QStringLiteral("Girafe"), QStringLiteral("Une girafe sans zèbre."), {QStringLiteral("Animaux")})
        .Add(3, QStringLiteral("Arbre"), QStringLiteral("Un arbre."), {QStringLiteral("Nature")});
    return c;
}

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    // --- The dialog on its own ---

    void textsAsTheDialogShowsThem()
    {
        // A dialog started without a settings file.
        Prefs p;
        QCOMPARE(p.dlg->windowTitle(), QStringLiteral("Préférences"));
        QCOMPARE(p.dlg->objectName(), QStringLiteral("IDD_PREFERENCES"));
        QCOMPARE(p.Item<QPushButton>(IDC_CHOOSE_FONT)->text(), QStringLiteral("&Choisir"));
        QCOMPARE(p.Item<QPushButton>(IDC_RESET_PREFS)->text(), QStringLiteral("&Raz préférences"));
        QCOMPARE(p.Item<QPushButton>(IDOK)->text(), QStringLiteral("&Appliquer"));
        QCOMPARE(p.Item<QPushButton>(IDCANCEL)->text(), QStringLiteral("Annuler"));
        QCOMPARE(p.Item<QLabel>(IDC_FONT_SAMPLE)->text(),
                 QStringLiteral("Fonte utilisée pour la consultation des blagues"));
        // Only the horizontal centring is checked.
        QVERIFY(p.Item<QLabel>(IDC_FONT_SAMPLE)->alignment() & Qt::AlignHCenter);

        QStringList groups;
        for (QGroupBox* group : p.dlg->findChildren<QGroupBox*>())
            groups << group->title();
        // The group titles, in the order the children are found.
        QCOMPARE(groups, (QStringList{QStringLiteral("Général"), QStringLiteral("Email")}));
        for (const QString& label :
             {QStringLiteral("Prénom / pseudo"), QStringLiteral("Votre adresse mail"), QStringLiteral("Serveur smtp")})
            QVERIFY2(p.Static(label), qPrintable(label));

        // The three examples under the edits: a pseudonym, an address under
        // example.org and a server in the address's domain.
        const QRegularExpression hint(QStringLiteral("^\\(ex: (\\S+)\\)$"));
        QStringList examples;
        for (QLabel* label : p.dlg->findChildren<QLabel*>()) {
            // The pattern captures the example inside "(ex: ...)", which holds no blank.
            const QRegularExpressionMatch match = hint.match(label->text());
            if (match.hasMatch())
                examples << match.captured(1);
        }
        // Exactly three labels hold an example.
        QCOMPARE(examples.size(), 3);
        // The first example, the pseudonym, holds no "@".
        QVERIFY(!examples[0].contains(QLatin1Char('@')));
        // Captures the domain after the "@", which must end in the example domain.
        const QRegularExpressionMatch address =
            QRegularExpression(QStringLiteral("^[^@\\s]+@((?:[a-z0-9-]+\\.)*example\\.org)$")).match(examples[1]);
        QVERIFY2(address.hasMatch(), qPrintable(examples[1]));
        // The server must be a host inside the captured domain: a dot, then that domain at its
        // end.
        QVERIFY2(examples[2].endsWith(QLatin1Char('.') + address.captured(1)), qPrintable(examples[2]));
    }

    // The template's rectangles in dialog units, as x, y, width and height. A control is named by
    // its object name, or by its text when it has no id; a group box is named by its title.
    void layoutFromTheTemplate_data()
    {
        QTest::addColumn<QString>("control"); // object name, or the text of a control without id
        QTest::addColumn<QRect>("dlu");
        QTest::newRow("Général") << QStringLiteral("Général") << QRect(7, 7, 232, 77);
        QTest::newRow("sample") << QStringLiteral("IDC_FONT_SAMPLE") << QRect(22, 19, 201, 34);
        QTest::newRow("Choisir") << QStringLiteral("IDC_CHOOSE_FONT") << QRect(98, 60, 50, 14);
        QTest::newRow("Email") << QStringLiteral("Email") << QRect(7, 87, 232, 109);
        QTest::newRow("pseudo label") << QStringLiteral("Prénom / pseudo") << QRect(39, 104, 56, 8);
        QTest::newRow("pseudo") << QStringLiteral("IDC_PSEUDO") << QRect(111, 101, 100, 14);
        QTest::newRow("address label") << QStringLiteral("Votre adresse mail") << QRect(33, 136, 62, 8);
        QTest::newRow("address") << QStringLiteral("IDC_EMAIL") << QRect(111, 133, 100, 14);
        QTest::newRow("server label") << QStringLiteral("Serveur smtp") << QRect(49, 168, 46, 8);
        QTest::newRow("server") << QStringLiteral("IDC_SMTP_SERVER") << QRect(111, 165, 101, 14);
        QTest::newRow("reset") << QStringLiteral("IDC_RESET_PREFS") << QRect(88, 204, 70, 14);
        QTest::newRow("daily joke") << QStringLiteral("IDC_DAILY_AT_START") << QRect(22, 224, 210, 10);
        QTest::newRow("login") << QStringLiteral("IDC_LOGIN_NOTIFICATION") << QRect(22, 237, 210, 10);
        QTest::newRow("OK") << QStringLiteral("IDOK") << QRect(62, 256, 50, 14);
        QTest::newRow("Cancel") << QStringLiteral("IDCANCEL") << QRect(134, 256, 50, 14);
    }
    void layoutFromTheTemplate()
    {
        QFETCH(QString, control);
        QFETCH(QRect, dlu);
        Prefs p;
        // Units turns dialog units into pixels from the dialog's font, so the checks hold for any
        // font.
        const Dialog::Units units(p.dlg->font());
        // The whole dialog measures 246 by 277 units.
        QCOMPARE(p.dlg->size(), units.Size(246, 277));
        QWidget* widget = p.dlg->findChild<QWidget*>(control);
        if (!widget)
            widget = p.Static(control);
        // A group box's title takes precedence over the other lookups.
        for (QGroupBox* group : p.dlg->findChildren<QGroupBox*>())
            if (group->title() == control)
                widget = group;
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), units.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
    }

    void examplesStartAtTheirPlaceAndAreNeverClipped_data()
    {
        QTest::addColumn<QRect>("dlu");
        QTest::newRow("pseudonym") << QRect(111, 118, 36, 8);
        QTest::newRow("address") << QRect(111, 150, 78, 8);
        QTest::newRow("server") << QRect(111, 182, 62, 8);
    }
    void examplesStartAtTheirPlaceAndAreNeverClipped()
    {
        QFETCH(QRect, dlu);
        Prefs p;
        const Dialog::Units units(p.dlg->font());
        const QRect place = units.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height());
        QLabel* hint = nullptr;
        // The hint is the label whose top-left corner is at the example's place.
        for (QLabel* label : p.dlg->findChildren<QLabel*>())
            if (label->pos() == place.topLeft())
                hint = label;
        QVERIFY(hint);
        QVERIFY(hint->text().startsWith(QLatin1String("(ex: ")));
        // The hint has the template's height and at least its width.
        QCOMPARE(hint->height(), place.height());
        QVERIFY(hint->width() >= place.width());
        // The text fits in the width the label got, so no character is cut. The group box's right
        // edge lies at 7 + 232 = 239 units.
        QVERIFY2(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width(), qPrintable(hint->text()));
        // Inside the "Email" group box.
        QVERIFY(hint->geometry().right() < units.X(7 + 232));
    }

    void keyboardTabOrderAndEnter()
    {
        Prefs p;
        // The dialog must be active for the key clicks to reach its focus.
        p.dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.dlg.get()));
        // Focus starts on "&Choisir".
        QCOMPARE(QApplication::focusWidget(), p.Item(IDC_CHOOSE_FONT));
        QStringList order;
        // After ten tabs focus is back on "&Choisir", so the order is a closed cycle of ten
        // controls.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{QStringLiteral("IDC_PSEUDO"), QStringLiteral("IDC_EMAIL"), QStringLiteral("IDC_SMTP_SERVER"), QStringLiteral("IDC_MAIL_ADVANCED"), QStringLiteral("IDC_RESET_PREFS"), QStringLiteral("IDC_DAILY_AT_START"), QStringLiteral("IDC_LOGIN_NOTIFICATION"), QStringLiteral("IDOK"), QStringLiteral("IDCANCEL"), QStringLiteral("IDC_CHOOSE_FONT")}));
        // A focused button takes Enter; elsewhere Enter means "&Appliquer".
        FakeFontChooser chooser{std::nullopt};
        // The fake chooser answers with nothing, as if cancelled, and records each font it is
        // offered.
        QTest::keyClick(p.Item(IDC_CHOOSE_FONT), Qt::Key_Return);
        // Return on the focused "&Choisir" opened the chooser once, and the dialog stayed open.
        QCOMPARE(chooser.offered.size(), 1);
        QVERIFY(p.dlg->isVisible());
        p.Edit(IDC_EMAIL)->setFocus();
        // With focus in an edit, "&Appliquer" is the default button.
        QVERIFY(p.Item<QPushButton>(IDOK)->isDefault());
        QTest::keyClicks(p.Edit(IDC_EMAIL), QStringLiteral("moi@example.org"));
        // Return in the edit accepts the dialog, and the typed address reaches the record.
        QTest::keyClick(p.Edit(IDC_EMAIL), Qt::Key_Return);
        QCOMPARE(p.dlg->result(), int(QDialog::Accepted));
        QCOMPARE(QByteArray(p.settings.m_szEmailSender), QByteArray("moi@example.org"));
    }

    void editsAreFilledFromTheRecord()
    {
        // A file with every key filled.
        Prefs p(FullIni("DejaVu Sans;400;0;-15;0"));
        QCOMPARE(p.Edit(IDC_PSEUDO)->text(), QStringLiteral("Zoé"));
        QCOMPARE(p.Edit(IDC_EMAIL)->text(), QStringLiteral("zoe@example.org"));
        QCOMPARE(p.Edit(IDC_SMTP_SERVER)->text(), QStringLiteral("smtp.example.org"));
        // The last recipient belongs to the mail dialog; it shows nowhere here.
        for (QLineEdit* edit : p.dlg->findChildren<QLineEdit*>())
            QVERIFY(!edit->text().contains(QLatin1String("ami@")));
    }

    // With no saved ViewFont, the working font is the template font's record.
    void sampleShowsTheWorkingFont_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArray>("working");
        QTest::newRow("saved font") << QByteArray("DejaVu Serif;700;1;-21;0") << QByteArray("DejaVu Serif;700;1;-21;0");
        QTest::newRow("none saved: the dialog's own") << QByteArray() << Formatted(DialogFontRecord());
    }
    void sampleShowsTheWorkingFont()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, working);
        Prefs p(FullIni(saved));
        // Both cases give a working font.
        QVERIFY(p.dlg->m_pFont);
        QCOMPARE(Formatted(*p.dlg->m_pFont), working);
        // Parse and ToQFont give the font the sample should use; it is compared property by
        // property.
        const QFont expected = CFontRecord::Parse(working.constData()).ToQFont();
        const QFont shown = p.Item<QLabel>(IDC_FONT_SAMPLE)->font();
        QCOMPARE(shown.family(), expected.family());
        QCOMPARE(shown.pixelSize(), expected.pixelSize());
        QCOMPARE(shown.weight(), expected.weight());
        QCOMPARE(shown.italic(), expected.italic());
        // The working font is the dialog's own, not the record's.
        QVERIFY(p.dlg->m_pFont.get() != p.settings.m_pViewFont.get());
    }

    // Each row gives the text typed and the pseudonym bytes the record keeps. The pseudonym is cut
    // to 31 bytes: 30 and 31 characters are kept whole, and 32 lose the last one.
    void appliedPseudoCutAddressKeptWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        // The seven accented characters take one Windows-1252 byte each, so the 31 bytes kept are
        // those seven plus 24 "x".
        const QString accented = QStringLiteral("éèàçœ€’") + QString(40, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("30") << QString(30, QLatin1Char('a')) << QByteArray(30, 'a');
        QTest::newRow("31") << QString(31, QLatin1Char('b')) << QByteArray(31, 'b');
        QTest::newRow("32") << QString(32, QLatin1Char('c')) << QByteArray(32 - 1, 'c');
        QTest::newRow("accented, one byte each")
            << accented << QByteArray(QL_CP1252("éèàçœ€’")) + QByteArray(24, 'x');
    }
    void appliedPseudoCutAddressKeptWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        Prefs p(FullIni(QByteArray()));
        for (int id : {IDC_PSEUDO, IDC_EMAIL, IDC_SMTP_SERVER}) {
            // The same text is typed into all three edits.
            p.Edit(id)->clear();
            for (const QChar ch : typed) // accented letters too, as key presses
                QTest::sendKeyEvent(QTest::Click, p.Edit(id), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        p.Click(IDOK);
        // "&Appliquer" accepts the dialog and hides it.
        QCOMPARE(p.dlg->result(), int(QDialog::Accepted));
        QVERIFY(!p.dlg->isVisible());
        // The pseudo keeps 31 characters; the address and the server are
        // kept whole (up to 254 and 253 characters).
        QCOMPARE(QByteArray(p.settings.m_szPseudo), stored);
        // The address and the server survive whole through Windows-1252, including 47 characters
        // in the accented row.
        QCOMPARE(Text::FromCp1252(p.settings.m_szEmailSender), typed);
        QCOMPARE(Text::FromCp1252(p.settings.m_szSmtpServer), typed);
        // The recipient, which this dialog does not show, stays as loaded.
        QCOMPARE(QByteArray(p.settings.m_szEmailLastRecipient), QByteArray("ami@example.org"));
        // Confirming always leaves a font in the record: here the dialog's own.
        QVERIFY(p.settings.m_pViewFont);
        // Compared as whole records.
        QCOMPARE(*p.settings.m_pViewFont, DialogFontRecord());
    }

    void chooserStartsFromTheWorkingFont()
    {
        Prefs p(FullIni("DejaVu Sans;400;0;-15;0"));
        // The chooser cancels first.
        FakeFontChooser chooser{std::nullopt};
        QLabel* sample = p.Item<QLabel>(IDC_FONT_SAMPLE);
        const QFont before = sample->font();

        p.Click(IDC_CHOOSE_FONT); // cancelled: nothing changes
        QCOMPARE(chooser.offered.size(), 1);
        // The chooser is parented to the dialog and is offered the working font, 15 pixels from
        // the height -15.
        QCOMPARE(chooser.parents.front(), static_cast<QWidget*>(p.dlg.get()));
        QCOMPARE(chooser.offered.front().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(chooser.offered.front().pixelSize(), 15);
        // Cancelling leaves the working font and the sample as they were.
        QCOMPARE(Formatted(*p.dlg->m_pFont), QByteArray("DejaVu Sans;400;0;-15;0"));
        QCOMPARE(FontEntry(sample->font()), FontEntry(before));

        // From here the chooser answers with Chosen().
        chooser.answer = Chosen();
        p.Click(IDC_CHOOSE_FONT);
        // A 23-pixel bold italic serif is recorded as weight 700, italic 1 and height -23.
        QCOMPARE(Formatted(*p.dlg->m_pFont), QByteArray("DejaVu Serif;700;1;-23;0"));
        QCOMPARE(FontEntry(sample->font()), FontEntry(Chosen()));
        QVERIFY(sample->font().bold() && sample->font().italic());
        // Not saved before "&Appliquer".
        QCOMPARE(Formatted(*p.settings.m_pViewFont), QByteArray("DejaVu Sans;400;0;-15;0"));

        // The next choice starts from the font chosen last.
        chooser.answer.reset();
        // The chooser cancels again, only to see what it is offered.
        p.Click(IDC_CHOOSE_FONT);
        QCOMPARE(FontEntry(chooser.offered.last()), FontEntry(Chosen()));
        QVERIFY(chooser.offered.last().bold());

        // "&Appliquer" copies the working font into the record as a separate object.
        p.Click(IDOK);
        QCOMPARE(Formatted(*p.settings.m_pViewFont), QByteArray("DejaVu Serif;700;1;-23;0"));
        QVERIFY(p.settings.m_pViewFont.get() != p.dlg->m_pFont.get());
        p.dlg.reset(); // the record's font outlives the dialog
        QCOMPARE(Formatted(*p.settings.m_pViewFont), QByteArray("DejaVu Serif;700;1;-23;0"));
    }

    // The platform's own QFontDialog is driven, confirmed or cancelled.
    void platformChooserHasNoEffects_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void platformChooserHasNoEffects()
    {
        QFETCH(bool, confirm);
        Prefs p(FullIni("DejaVu Sans;400;0;-15;0"));
        QString offered;
        int visibleEffects = -1;
        // No fake chooser is installed here, so the real font dialog runs modally.
        ModalDriver driver([&](QWidget* modal) {
            auto* fonts = qobject_cast<QFontDialog*>(modal);
            QVERIFY(fonts);
            // The chooser asks for Qt's own dialog, not the native one.
            QVERIFY(fonts->testOption(QFontDialog::DontUseNativeDialog));
            offered = fonts->currentFont().family();
            visibleEffects = 0;
            // Counts the effect check boxes still visible; there must be none.
            for (QCheckBox* box : fonts->findChildren<QCheckBox*>())
                if (box->isVisible())
                    ++visibleEffects;
            // Picks a 20-point bold serif that is not italic.
            QFont serif(QStringLiteral("DejaVu Serif"));
            serif.setPointSize(20);
            serif.setBold(true);
            fonts->setCurrentFont(serif);
            if (confirm)
                fonts->accept();
            else
                fonts->reject();
        });
        p.Click(IDC_CHOOSE_FONT);
        QVERIFY(driver.ran);
        QCOMPARE(offered, QStringLiteral("DejaVu Sans"));
        QCOMPARE(visibleEffects, 0);
        const CFontRecord working = *p.dlg->m_pFont;
        if (confirm) {
            // On confirm, the record takes the family, weight 700 and not italic. The size was
            // given in points, so only the sign of the height is checked.
            QCOMPARE(QByteArray(working.m_szFaceName), QByteArray("DejaVu Serif"));
            QCOMPARE(working.m_nWeight, 700);
            QCOMPARE(working.m_bItalic, 0);
            QVERIFY(working.m_nHeight < 0);
        } else {
            // Cancelling leaves the working font unchanged.
            QCOMPARE(Formatted(working), QByteArray("DejaVu Sans;400;0;-15;0"));
        }
        // The Preferences dialog stays open in both cases.
        QVERIFY(p.dlg->isVisible());
    }

    void resetAnsweredNoChangesNothing()
    {
        Prefs p(FullIni("DejaVu Sans;400;0;-15;0"));
        // The chooser answers with Chosen(), so the working font differs from the record's.
        FakeFontChooser chooser{Chosen()};
        p.Click(IDC_CHOOSE_FONT);
        p.Edit(IDC_PSEUDO)->setText(QStringLiteral("Tapé"));
        p.boxes.answer = BoxAnswer::No;
        // The reset question is answered No.
        p.Click(IDC_RESET_PREFS);
        QCOMPARE(p.boxes.boxes.size(), std::size_t(1));
        // The dialog keeps what was typed and chosen.
        QCOMPARE(p.Edit(IDC_PSEUDO)->text(), QStringLiteral("Tapé"));
        QCOMPARE(p.Edit(IDC_EMAIL)->text(), QStringLiteral("zoe@example.org"));
        QCOMPARE(Formatted(*p.dlg->m_pFont), Formatted(CFontRecord::FromQFont(Chosen())));
        // The record keeps the values it loaded.
        QCOMPARE(QByteArray(p.settings.m_szPseudo), QByteArray(QL_CP1252("Zoé")));
        QCOMPARE(QByteArray(p.settings.m_szEmailLastRecipient), QByteArray("ami@example.org"));
        QVERIFY(p.settings.m_pViewFont);
        QCOMPARE(Formatted(*p.settings.m_pViewFont), QByteArray("DejaVu Sans;400;0;-15;0"));
        QVERIFY(p.dlg->isVisible());
    }

    void resetAnsweredYesEmptiesAtOnce()
    {
        Prefs p(FullIni("DejaVu Sans;400;0;-15;0"));
        FakeFontChooser chooser{Chosen()};
        p.Click(IDC_CHOOSE_FONT);
        // The reset question is answered Yes.
        p.boxes.answer = BoxAnswer::Yes;
        p.Click(IDC_RESET_PREFS);

        QCOMPARE(p.boxes.boxes.size(), std::size_t(1));
        const BoxRequest& box = p.boxes.boxes.front();
        // The question belongs to the dialog, with a warning icon and Yes and No buttons.
        QCOMPARE(box.owner, static_cast<QWidget*>(p.dlg.get()));
        QCOMPARE(box.text, QStringLiteral("Confirmez la suppression des préférences enregistrées"));
        QCOMPARE(box.caption, QStringLiteral("Demande de confirmation"));
        QCOMPARE(box.icon, BoxIcon::Warning);
        QCOMPARE(box.buttons, BoxButtons::YesNo);

        // The edits are emptied at once, before any confirmation.
        for (int id : {IDC_PSEUDO, IDC_EMAIL, IDC_SMTP_SERVER})
            QCOMPARE(p.Edit(id)->text(), QString());
        // All four fields, including the recipient that this dialog does not show, are emptied,
        // and the font is dropped.
        for (const char* field : {p.settings.m_szPseudo, p.settings.m_szEmailSender, p.settings.m_szSmtpServer,
                                  p.settings.m_szEmailLastRecipient})
            QCOMPARE(QByteArray(field), QByteArray());
        QVERIFY(!p.settings.m_pViewFont);
        // The theme, the last search and the favourites are untouched by the reset.
        QCOMPARE(QByteArray(p.settings.m_szDefaultTheme), QByteArray("bleu.ini"));
        QCOMPARE(QByteArray(p.settings.m_szLastSearch), QByteArray(QL_CP1252("zèbre")));
        QCOMPARE(QByteArray(p.settings.m_szPrefered), QByteArray("2"));
        // The chosen font is gone too: back to the dialog's own.
        QCOMPARE(*p.dlg->m_pFont, DialogFontRecord());
        QCOMPARE(FontEntry(p.Item<QLabel>(IDC_FONT_SAMPLE)->font()), FontEntry(DialogFontRecord().ToQFont()));

        // "&Appliquer" afterwards saves the dialog's own font.
        p.Edit(IDC_PSEUDO)->setText(QStringLiteral("Nouveau"));
        // "&Appliquer" after the reset.
        p.Click(IDOK);
        QCOMPARE(QByteArray(p.settings.m_szPseudo), QByteArray("Nouveau"));
        QVERIFY(p.settings.m_pViewFont);
        // The record takes the template font.
        QCOMPARE(*p.settings.m_pViewFont, DialogFontRecord());
    }

    // --- Run from the main window ---

    void applyWithoutSavedFontWritesTheDialogFont_data()
    {
        // The file before and after "&Appliquer".
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray font = Formatted(DialogFontRecord());
        // An empty ViewFont value is filled in place.
        QTest::newRow("empty ViewFont") << FullIni(QByteArray()) << FullIni(font);
        QByteArray missing = FullIni(QByteArray());
        missing.replace("ViewFont=\n", "");
        QByteArray added = missing;
        // A missing key is added after the Prefered line, the last key of [General].
        added.replace("Prefered=2\n", "Prefered=2\nViewFont=" + font + "\n");
        QTest::newRow("no ViewFont key") << missing << added;
    }
    void applyWithoutSavedFontWritesTheDialogFont()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        Window w(Zoo(), before);
        // The record starts with no font.
        QVERIFY(!w.dlg.m_settings.m_pViewFont);
        QVERIFY(w.Preferences([&](CPreferencesDlg& dlg) {
            // The dialog is a window of its own, parented to the main window and sharing its theme
            // object.
            QCOMPARE(dlg.parentWidget(), static_cast<QWidget*>(&w.dlg));
            QVERIFY(dlg.isWindow());
            QCOMPARE(dlg.m_pTheme, &w.dlg.m_theme);
            ClickIn(dlg, IDOK);
        }));
        // The whole file is compared byte for byte; only ViewFont changed.
        QCOMPARE(FileBytes(w.IniPath()), after);
        // The view takes the template font.
        QCOMPARE(FontEntry(w.View()->font()), FontEntry(DialogFontRecord().ToQFont()));
        // Nothing selected: nothing shown.
        QCOMPARE(w.View()->toPlainText(), QString());
        // No box appeared.
        QVERIFY(w.boxes.boxes.empty());
    }

    // Each row gives the mode, whether a title stays selected, and whether the view marks the
    // searched word.
    void applyShowsTheSelectedJokeAgain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("keepSelection");
        QTest::addColumn<bool>("marked");
        QTest::newRow("keyword") << IDC_MODE_KEYWORD << true << true;
        QTest::newRow("category") << IDC_MODE_CATEGORY << true << false;
        QTest::newRow("keyword, selection cleared") << IDC_MODE_KEYWORD << false << true;
    }
    void applyShowsTheSelectedJokeAgain()
    {
        QFETCH(int, mode);
        QFETCH(bool, keepSelection);
        QFETCH(bool, marked);
        Window w(Zoo(), FullIni("DejaVu Sans;400;0;-15;0"));
        FakeFontChooser chooser{Chosen()};
        const QString joke = QStringLiteral("Zèbre ! dit le zèbre au zèbre.");
        // Searches for "zèbre" and selects the striped zebra joke.
        w.Item<QLineEdit>(IDC_SEARCH_TEXT)->setText(QStringLiteral("zèbre"));
        w.Select(QStringLiteral("Zèbre rayé"));
        // In category mode the list is rebuilt from the category, so the title is selected again.
        if (mode == IDC_MODE_CATEGORY) {
            w.Click(IDC_MODE_CATEGORY);
            w.ChooseCategory(QStringLiteral("Animaux"));
            w.Select(QStringLiteral("Zèbre rayé"));
        }
        // With no row selected, the view still shows the joke.
        if (!keepSelection)
            w.List()->SetCurSel(-1);
        // (On screen the blank before "!" is a no-break space.)
        QCOMPARE(w.View()->toPlainText().replace(QChar(0x202F), QLatin1Char(' ')), joke);
        // Keyword mode marks the searched word; category mode marks nothing.
        const QList<int> marks = MarkedPositions(w.View());
        QCOMPARE(marks.isEmpty(), !marked);
        // Before applying, every character is drawn in the saved font.
        QCOMPARE(DrawnFonts(w.View()), QStringList{QStringLiteral("DejaVu Sans/15")});

        // Records every statement the database runs from this point.
        SqlSpy spy(w.dlg.m_db);
        QVERIFY(w.Preferences([](CPreferencesDlg& dlg) {
            ClickIn(dlg, IDC_CHOOSE_FONT);
            ClickIn(dlg, IDOK);
        }));

        // Shown again (looked up again) only when a title is selected.
        QCOMPARE(spy.statements.isEmpty(), !keepSelection);
        QCOMPARE(FontEntry(w.View()->font()), FontEntry(Chosen()));
        QCOMPARE(w.View()->toPlainText().replace(QChar(0x202F), QLatin1Char(' ')), joke);
        // The same text and the same marks, all drawn in the chosen font.
        QCOMPARE(MarkedPositions(w.View()), marks);
        QCOMPARE(DrawnFonts(w.View()), QStringList{FontEntry(Chosen())});
        // The settings file holds the chosen font.
        QCOMPARE(SavedViewFont(w.IniPath()), QByteArray("DejaVu Serif;700;1;-23;0"));
    }

    void applyWithUnwritableFileStillSetsTheFontAndTellsOnce()
    {
        // A window started without a settings file.
        Window w(Zoo());
        FakeFontChooser chooser{Chosen()};
        // The settings path points into a missing subfolder, so the write fails.
        w.dlg.m_strSettingsPath = QDir(w.dir.Path()).filePath(QStringLiteral("absent/") + kIni);
        QVERIFY(w.Preferences([](CPreferencesDlg& dlg) {
            ClickIn(dlg, IDC_CHOOSE_FONT);
            ClickIn(dlg, IDOK);
        }));
        // The failed save is told once; the font is applied all the same.
        QCOMPARE(w.boxes.Captions(), QStringList{QStringLiteral("Erreur")});
        // The one box explains that the settings could not be saved.
        QVERIFY(w.boxes.boxes.front().text.startsWith(QStringLiteral("Les réglages n'ont pas pu être enregistrés")));
        // No file was created.
        QVERIFY(!QFile::exists(w.dlg.m_strSettingsPath));
        QCOMPARE(FontEntry(w.View()->font()), FontEntry(Chosen()));
        // The record holds the chosen font even though the file was not written.
        QCOMPARE(Formatted(*w.dlg.m_settings.m_pViewFont), QByteArray("DejaVu Serif;700;1;-23;0"));
    }

    void choosingThenCancellingChangesNothing_data()
    {
        // A file with a saved font, or no file at all.
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("saved font") << FullIni("DejaVu Sans;400;0;-15;0");
        QTest::newRow("no settings file") << QByteArray();
    }
    void choosingThenCancellingChangesNothing()
    {
        QFETCH(QByteArray, ini);
        Window w(Zoo(), ini);
        FakeFontChooser chooser{Chosen()};
        // The file's bytes before the dialog runs, to compare afterwards.
        const QByteArray fileBefore = FileBytes(w.IniPath());
        const QString viewBefore = FontEntry(w.View()->font());
        // "none" stands for a record without a font, so both cases compare as text.
        const QByteArray recordFont =
            w.dlg.m_settings.m_pViewFont ? Formatted(*w.dlg.m_settings.m_pViewFont) : QByteArray("none");
        const QByteArray pseudo = w.dlg.m_settings.m_szPseudo;
        bool sampleChanged = false;
        QVERIFY(w.Preferences([&](CPreferencesDlg& dlg) {
            ClickIn(dlg, IDC_CHOOSE_FONT);
            // The chooser did change the sample inside the dialog before Cancel.
            sampleChanged = FontEntry(dlg.m_staticFont->font()) == FontEntry(Chosen());
            EditIn(dlg, IDC_PSEUDO)->setText(QStringLiteral("Autre"));
            ClickIn(dlg, IDCANCEL);
        }));
        QVERIFY(sampleChanged);
        // After Cancel, the file's bytes match what they were before.
        QCOMPARE(FileBytes(w.IniPath()), fileBefore);
        // The file exists afterwards only if it existed before.
        QCOMPARE(QFile::exists(w.IniPath()), !ini.isEmpty());
        QCOMPARE(FontEntry(w.View()->font()), viewBefore);
        QCOMPARE(w.dlg.m_settings.m_pViewFont ? Formatted(*w.dlg.m_settings.m_pViewFont) : QByteArray("none"),
                 recordFont);
        QCOMPARE(QByteArray(w.dlg.m_settings.m_szPseudo), pseudo);
    }

    void resetThenCancelEmptiesTheRecordButNotTheFile()
    {
        Window w(Zoo(), FullIni("DejaVu Sans;400;0;-15;0"));
        // The reset question is answered Yes.
        w.boxes.answer = BoxAnswer::Yes;
        const QByteArray fileBefore = FileBytes(w.IniPath());
        QStringList editsAfterReset;
        QVERIFY(w.Preferences([&](CPreferencesDlg& dlg) {
            ClickIn(dlg, IDC_RESET_PREFS);
            for (int id : {IDC_PSEUDO, IDC_EMAIL, IDC_SMTP_SERVER})
                editsAfterReset << EditIn(dlg, id)->text();
            ClickIn(dlg, IDCANCEL);
        }));
        // The only box was the confirmation.
        QCOMPARE(w.boxes.Captions(), QStringList{QStringLiteral("Demande de confirmation")});
        QCOMPARE(editsAfterReset, (QStringList{QString(), QString(), QString()}));

        // Cancel does not undo the reset: the record's fields and font stay emptied.
        const CSettings& s = w.dlg.m_settings;
        for (const char* field : {s.m_szPseudo, s.m_szEmailSender, s.m_szSmtpServer, s.m_szEmailLastRecipient})
            QCOMPARE(QByteArray(field), QByteArray());
        QVERIFY(!s.m_pViewFont);
        // The file is left untouched until the window is closed.
        QCOMPARE(FileBytes(w.IniPath()), fileBefore);
        // The view keeps showing in its font.
        QCOMPARE(FontEntry(w.View()->font()), QStringLiteral("DejaVu Sans/15"));

        // The exit writes the emptied values.
        w.dlg.OnCancel();
        // The file written when the main window closes.
        const QByteArray after = FileBytes(w.IniPath());
        for (const char* line : {"\nViewFont=\n", "\nPseudo=\n", "\nEmailSender=\n", "\nEmailLastRecipient=\n",
                                 "\nSmtpServer=\n"})
            QVERIFY2(after.contains(line), line);
        // The favourites are kept.
        QVERIFY(after.contains("\nPrefered=2\n"));
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
