// The About dialog and its link control: layout and texts, link targets,
// opening links and the error box of a failed open, colours and underline by
// state, and fitting a link to its text.
#include "BuildConfig.h"
#include "tests/ui/MainWindowFixture.h"
#include "platform/UrlOpener.h"
#include "themes/Theme.h"
#include "ui/AboutDlg.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/LinkStatic.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <memory>
#include <sqlite3.h>

namespace {

// Each of these three state colours is expected in a link's text: blue while unvisited, purple
// once a click has opened the link, and red while the pointer is over it, as the tests below
// check.
const QColor kBlue(0, 0, 238);
const QColor kPurple(85, 26, 139);
const QColor kRed(255, 0, 0);

// Counts the pixels of `image` whose colour is exactly `colour`, alpha aside; zero when the image
// is empty.
int CountPixels(const QImage& image, const QColor& colour)
{
    // QColor::rgb() always carries a fully opaque alpha byte, so a pixel is compared only after
    // its alpha byte is forced to 0xFF too: a pixel 0x000000EE becomes 0xFF0000EE and matches
    // kBlue.
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == wanted)
                ++count;
    return count;
}

// The control as it paints now: text pixels in `expected` and none in the
// colours of the other two states.
bool PaintsIn(QWidget* link, const QColor& expected)
{
    // Grabbing renders the widget even when it is hidden; converting to RGB32 gives pixel() one
    // fixed layout whatever the grab's own format.
    const QImage image = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At least one text pixel must be in the expected colour, or a missing or wrongly coloured
    // text would pass.
    if (CountPixels(image, expected) == 0) {
        qWarning("no pixel in %s", qPrintable(expected.name()));
        return false;
    }
    // Against the three state colours only: when `expected` is a theme-darkened blue, none of the
    // three may appear, not even the plain blue.
    for (const QColor& other : {kBlue, kPurple, kRed})
        if (other != expected && CountPixels(image, other) != 0) {
            qWarning("pixels in %s while expecting %s", qPrintable(other.name()), qPrintable(expected.name()));
            return false;
        }
    return true;
}

// The room a link's text takes: its advance, or what its letters cover
// where that is wider, one line high.
QSize TextSize(const QFontMetrics& metrics, const QString& text)
{
    // boundingRect with an empty rectangle and top-left alignment measures the drawn glyphs, which
    // can reach past the advance, for instance with an overhanging last letter.
    const QRect drawn = metrics.boundingRect(QRect(), int(Qt::AlignLeft | Qt::AlignTop), text);
    // Each side is the larger of the two measures: an advance of 150 with glyphs covering 152
    // gives a width of 152.
    return QSize(std::max(metrics.horizontalAdvance(text), drawn.width()), std::max(metrics.height(), drawn.height()));
}

// Returns the first label whose whole text equals `text`, or null when none matches; the search
// covers every descendant of the dialog.
QLabel* FindStatic(const QWidget& dlg, const QString& text)
{
    for (QLabel* label : dlg.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// A shown window holding one bound link, for pointer and click tests.
struct LinkHost {
    // The link below is its child, so the window deletes it; the link pointer is valid only as
    // long as the host lives.
    QWidget window;
    CLinkStatic* link;
    // The underline mode is set after binding, so each mode is applied to a bound control, as the
    // dialog does with its own links.
    explicit LinkHost(int mode = CLinkStatic::UNDERLINE_HOVER)
    {
        // The dialog template font gives the link the same metrics as the links of the About
        // dialog.
        window.setFont(Dialog::TemplateFont());
        window.resize(320, 120);
        link = new CLinkStatic(QStringLiteral("https://host.example.org/page"), &window);
        link->setGeometry(40, 40, 200, 20);
        // Binding fits the link to its text, gives it the hand cursor and tooltip, and turns on
        // mouse tracking, which hover detection needs.
        link->PreSubclassWindow();
        link->SetUnderlineMode(mode);
    }
    bool Show()
    {
        // Pointer and click events only reach an exposed window, hence the wait, whose result the
        // tests check.
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Moves the pointer onto the middle of the link, or to a corner of the
    // window away from it.
    void PointAtLink() { QTest::mouseMove(link, link->rect().center()); }
    // (5, 5) is well outside the link, which starts at (40, 40), so moving there makes it leave.
    void PointAway() { QTest::mouseMove(&window, QPoint(5, 5)); }
};

} // namespace

// QTest runs the private slots in declaration order: each test without the _data suffix runs once
// for each row of its _data slot, and init runs before each of them.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test.
    void initTestCase()
    {
        // Nothing here should touch files; if anything did, it lands in a
        // folder of the test's own.
        m_dir = std::make_unique<TempWorkDir>();
    }
    // Deletes the working folder once all tests have run.
    void cleanupTestCase() { m_dir.reset(); }

    // Runs before each test and each data row.
    void init()
    {
        // Start every test with the pointer over no window.
        QCursor::setPos(QPoint(-1000, -1000));
        // Delivers the pending leave and move events, so hover state from the previous test cannot
        // leak into the next one.
        QCoreApplication::processEvents();
    }

    // The window title, the fixed size and the buttons of the frame, with no theme by default.
    void dialogFrame()
    {
        // Built only, never shown: the properties checked here do not need the window on screen.
        CAboutDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("A propos de QuolibracLite"));
        // Units converts the dialog-unit sizes of the template into pixels for this font, so the
        // expected pixel sizes follow whichever font is in use.
        const Dialog::Units units(dlg.font());
        QCOMPARE(dlg.font().pointSize(), 8);
        QCOMPARE(dlg.size(), units.Size(213, 212));
        // The minimum and maximum sizes are equal, so the dialog cannot be resized.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
        QVERIFY(dlg.isModal());
        QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(dlg.windowFlags() & Qt::WindowTitleHint);
        QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(dlg.m_pTheme, nullptr);
    }

    // Places are given in dialog units, as in the template; each text is matched exactly, accents
    // and spaces included.
    void staticsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("alignment");
        QTest::newRow("version") << QStringLiteral("QuolibracLite version 1.0 (1 février 2007)")
                                 << QRect(61, 13, 136, 8) << int(Qt::AlignLeft);
        QTest::newRow("uses") << QStringLiteral("QuolibracLite utilise les logiciels suivants :")
                              << QRect(13, 40, 187, 8) << int(Qt::AlignHCenter);
        QTest::newRow("web") << QStringLiteral("Web :") << QRect(53, 149, 20, 8) << int(Qt::AlignRight);
        QTest::newRow("email") << QStringLiteral("Email :") << QRect(63, 163, 22, 8) << int(Qt::AlignRight);
    }
    // Finds each static by its text and checks its place, its horizontal alignment and that its
    // text is shown as plain text rather than rich text.
    void staticsAtTheirPlaces()
    {
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(int, alignment);
        CAboutDlg dlg;
        const Dialog::Units units(dlg.font());
        QLabel* label = FindStatic(dlg, text);
        QVERIFY(label);
        QCOMPARE(label->geometry(), units.Rect(place.x(), place.y(), place.width(), place.height()));
        // Only the horizontal bits are compared, so a vertical alignment flag set on the label
        // does not matter.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The object name must be the identifier's own name, so both the id lookup and the name agree
    // on one control.
    void controlsWithIdsAtTheirPlaces_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("OK") << IDOK << QStringLiteral("IDOK") << QRect(82, 191, 50, 14);
        QTest::newRow("SQLite") << IDC_SQLITE_CREDIT << QStringLiteral("IDC_SQLITE_CREDIT") << QRect(13, 55, 187, 8);
        QTest::newRow("CButtonST") << IDC_BUTTON_CREDIT << QStringLiteral("IDC_BUTTON_CREDIT") << QRect(13, 70, 187, 8);
        QTest::newRow("SMTP") << IDC_SMTP_CREDIT << QStringLiteral("IDC_SMTP_CREDIT") << QRect(13, 85, 187, 8);
    }
    // The OK button must match its place exactly; the credits are held to looser rules.
    void controlsWithIdsAtTheirPlaces()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        CAboutDlg dlg;
        const Dialog::Units units(dlg.font());
        QWidget* control = dlg.GetDlgItem(id);
        QVERIFY(control);
        QCOMPARE(control->objectName(), name);
        const QRect expected = units.Rect(place.x(), place.y(), place.width(), place.height());
        // Only the credit labels pass this cast; the OK button is a push button.
        if (auto* credit = qobject_cast<QLabel*>(control)) {
            // A credit keeps its place and width; a long one grows downwards
            // so that none of its text is cut, without reaching the next.
            QCOMPARE(control->geometry().topLeft(), expected.topLeft());
            QCOMPARE(control->width(), expected.width());
            QVERIFY(control->height() >= expected.height());
            // heightForWidth gives the height that word wrapping needs at the current width; a
            // label at least that high shows all of its text.
            QVERIFY(credit->heightForWidth(credit->width()) <= credit->height());
            // Only the other credits are checked for overlap, recognised by the suffix of their
            // object name.
            for (QLabel* other : dlg.findChildren<QLabel*>())
                if (other != credit && other->objectName().endsWith(QLatin1String("_CREDIT")))
                    QVERIFY(!other->geometry().intersects(credit->geometry()));
        } else {
            QCOMPARE(control->geometry(), expected);
        }
    }

    // The dialog has one untitled group box around the credits, and one label that shows a
    // picture.
    void iconAndGroupBox()
    {
        CAboutDlg dlg;
        const Dialog::Units units(dlg.font());
        const QList<QGroupBox*> groups = dlg.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.front()->title(), QString());
        QCOMPARE(groups.front()->geometry(), units.Rect(7, 31, 199, 109));

        // The icon is the last label holding a pixmap; labels with text only have a null pixmap.
        QLabel* icon = nullptr;
        for (QLabel* label : dlg.findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                icon = label;
        QVERIFY(icon);
        QCOMPARE(icon->pos(), QPoint(units.X(26), units.Y(7)));
        // The icon keeps its image's size in pixels, while its position is given in dialog units.
        QCOMPARE(icon->size(), QSize(32, 32));
    }

    // Each link keeps the left and top of its place and takes the size of its
    // text in the underlined font.
    void linksFittedToTheirTexts_data()
    {
        // Only the left and top of each place are given; the size comes from the text.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        // The expected texts are the build configuration's web address and contact address, passed
        // as string literal macros.
        QTest::newRow("web") << IDC_LINK_WEB << QStringLiteral(QL_WEB_URL) << QPoint(83, 149);
        QTest::newRow("mail") << IDC_LINK_MAIL << QStringLiteral(QL_CONTACT_EMAIL) << QPoint(93, 163);
    }
    // The expected size is measured with the underlined dialog font, because the links are
    // underlined at all times.
    void linksFittedToTheirTexts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        CAboutDlg dlg;
        const Dialog::Units units(dlg.font());
        auto* link = qobject_cast<CLinkStatic*>(dlg.GetDlgItem(id));
        QVERIFY(link);
        QCOMPARE(link->text(), text);
        QFont underlined = dlg.font();
        underlined.setUnderline(true);
        const QFontMetrics metrics(underlined);
        QCOMPARE(link->geometry(), QRect(QPoint(units.X(place.x()), units.Y(place.y())), TextSize(metrics, text)));
    }

    // OK is the default button, holds the focus once shown, and Return accepts the dialog.
    void okIsDefaultAndCloses()
    {
        CAboutDlg dlg;
        dlg.show();
        // Keyboard focus only arrives once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* ok = qobject_cast<QPushButton*>(dlg.GetDlgItem(IDOK));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        // QTRY_COMPARE polls for a while, since focus is set asynchronously after showing.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ok));
        // Enter presses the default button.
        QTest::keyClick(&dlg, Qt::Key_Return);
        // Accepting hides the dialog at once; the result tells accept apart from reject.
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // Each credit member is the same control as the one reached by its id, and shows the library
    // versions.
    void creditTexts()
    {
        CAboutDlg dlg;
        // The member pointers and the id lookup must agree, or updating one would miss the other.
        QCOMPARE(dlg.m_staticSqliteCredit, dlg.GetDlgItem(IDC_SQLITE_CREDIT));
        QCOMPARE(dlg.m_staticButtonCredit, dlg.GetDlgItem(IDC_BUTTON_CREDIT));
        QCOMPARE(dlg.m_staticSmtpCredit, dlg.GetDlgItem(IDC_SMTP_CREDIT));

        // The SQLite version is the one of the linked library, read at run time.
        QCOMPARE(dlg.m_staticSqliteCredit->text(),
                 QStringLiteral("- SQLite version ") + QString::fromLatin1(sqlite3_libversion()));
        QCOMPARE(dlg.m_staticButtonCredit->text(), QStringLiteral("- Classe CButtonST version 3.2"));

        const QString smtp = dlg.m_staticSmtpCredit->text();
        const QString prefix = QStringLiteral("- Classe Poco::Net::SMTPClientSession v");
        const QString suffix = QStringLiteral(" (Applied Informatics)");
        QVERIFY2(smtp.startsWith(prefix) && smtp.endsWith(suffix), qPrintable(smtp));
        // The version lies between prefix and suffix; its length is the whole text minus both.
        const QString version = smtp.mid(prefix.size(), smtp.size() - prefix.size() - suffix.size());
        // Three decimal numbers; the libraries this program is built with are
        // at least 1.x.
        const QStringList parts = version.split(QLatin1Char('.'));
        // For instance "1.12.4" splits into three numbers and passes, while "1.12" gives two parts
        // and fails.
        QCOMPARE(parts.size(), 3);
        for (const QString& part : parts) {
            bool number = false;
            part.toInt(&number);
            QVERIFY2(number, qPrintable(version));
        }
        QVERIFY(parts[0].toInt() >= 1);
    }

    // Both links point at their targets, show them as tooltips, are always underlined with a hand
    // cursor, and start unvisited, unhovered and blue.
    void linkTargetsAndLook()
    {
        CAboutDlg dlg;
        QCOMPARE(dlg.m_linkWeb, dlg.GetDlgItem(IDC_LINK_WEB));
        QCOMPARE(dlg.m_linkMail, dlg.GetDlgItem(IDC_LINK_MAIL));
        // The mail link's target adds a subject naming the program and its version to the contact
        // address.
        const QString mailTarget =
            QStringLiteral("mailto:") + QStringLiteral(QL_CONTACT_EMAIL) + QStringLiteral("?subject=A propos de QuolibracLite v1.0");
        QCOMPARE(dlg.m_linkMail->m_strTarget, mailTarget);
        QCOMPARE(dlg.m_linkWeb->m_strTarget, QStringLiteral(QL_WEB_URL));
        for (CLinkStatic* link : {dlg.m_linkWeb, dlg.m_linkMail}) {
            QCOMPARE(link->toolTip(), link->m_strTarget);
            QCOMPARE(link->m_nUnderlineMode, CLinkStatic::UNDERLINE_ALWAYS);
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!link->m_bVisited);
            QVERIFY(!link->m_bHover);
            QVERIFY(PaintsIn(link, kBlue));
        }
    }

    // The expected mail target is built by joining string literals, so QL_CONTACT_EMAIL must
    // expand to a literal.
    void clickingLinksOpensTheirTargets_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("target");
        QTest::newRow("web") << IDC_LINK_WEB << QStringLiteral(QL_WEB_URL);
        QTest::newRow("mail") << IDC_LINK_MAIL
                              << QStringLiteral("mailto:" QL_CONTACT_EMAIL "?subject=A propos de QuolibracLite v1.0");
    }
    // The fake opener records each target instead of opening it; no box appears, so with the
    // opener's default result the open succeeds.
    void clickingLinksOpensTheirTargets()
    {
        QFETCH(int, id);
        QFETCH(QString, target);
        // Declared before the dialog, so both fakes are in place before any click and still live
        // when the dialog is destroyed.
        BoxRecorder boxes;
        FakeUrlOpener opener;
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The id comes from the data rows, which name only links, so the static cast holds for
        // these rows.
        auto* link = static_cast<CLinkStatic*>(dlg.GetDlgItem(id));
        // Pointed at, then clicked: the click ends the hover state.
        QTest::mouseMove(link, link->rect().center());
        // Hover is noticed through mouse tracking and the hover timer, so the test polls until the
        // flag is set.
        QTRY_VERIFY(link->m_bHover);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opener.targets, QStringList{target});
        QVERIFY(boxes.boxes.empty());
        QVERIFY(link->m_bVisited);
        QVERIFY(!link->m_bHover);
        QVERIFY(PaintsIn(link, kPurple));
        // A click on a link opens its target and leaves the About dialog open.
        QVERIFY(dlg.isVisible());
    }

    // The visited state belongs to each dialog: a fresh dialog shows both links unvisited even
    // after a link of an earlier one was opened.
    void secondOpeningShowsLinksUnvisited()
    {
        BoxRecorder boxes;
        FakeUrlOpener opener;
        {
            // The inner scope destroys the first dialog before the second is built, so nothing
            // visible is shared between them.
            CAboutDlg first;
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            QTest::mouseClick(first.m_linkWeb, Qt::LeftButton);
            QVERIFY(first.m_linkWeb->m_bVisited);
            QVERIFY(PaintsIn(first.m_linkWeb, kPurple));
            first.accept();
        }
        CAboutDlg second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        for (CLinkStatic* link : {second.m_linkWeb, second.m_linkMail}) {
            QVERIFY(!link->m_bVisited);
            QVERIFY(PaintsIn(link, kBlue));
        }
        // Only the first dialog's one click reached the opener.
        QCOMPARE(opener.targets.size(), 1);
    }

    // Every failure code gives its text; a failed open leaves the link
    // unvisited even after an earlier success.
    void failedOpenShowsError_data()
    {
        // Each code maps to its own message; the codes absent from the table fall through to the
        // unknown-error text.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("The operating system is out\nof memory or resources.");
        QTest::newRow("2") << 2 << QStringLiteral("The specified file was not found.");
        QTest::newRow("3") << 3 << QStringLiteral("The specified path was not found.");
        QTest::newRow("5") << 5 << QStringLiteral("The operating system denied\naccess to the specified file.");
        QTest::newRow("8") << 8 << QStringLiteral("There was not enough memory to complete the operation.");
        QTest::newRow("11") << 11 << QStringLiteral("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
        QTest::newRow("26") << 26 << QStringLiteral("A sharing violation occurred. ");
        QTest::newRow("27") << 27 << QStringLiteral("The filename association is\nincomplete or invalid.");
        QTest::newRow("28") << 28
                            << QStringLiteral("The DDE transaction could not\nbe completed because the request timed out.");
        QTest::newRow("29") << 29 << QStringLiteral("The DDE transaction failed.");
        QTest::newRow("30") << 30
                            << QStringLiteral("The DDE transaction could not\nbe completed because other DDE "
                                              "transactions\nwere being processed.");
        // kOpenNoAssociation is the code for no associated application; this row checks that it
        // maps to its own text.
        QTest::newRow("31 no handler") << kOpenNoAssociation
                                       << QStringLiteral("There is no application associated\nwith the given filename "
                                                         "extension.");
        QTest::newRow("32") << 32 << QStringLiteral("The specified dynamic-link library was not found.");
        // Codes next to known ones, such as 4 and 1, still fall through to the unknown-error text.
        QTest::newRow("4 unknown") << 4 << QStringLiteral("Unknown Error (4) occurred.");
        QTest::newRow("1 unknown") << 1 << QStringLiteral("Unknown Error (1) occurred.");
        QTest::newRow("negative") << -1 << QStringLiteral("Unknown Error (-1) occurred.");
        // INT_MIN is printed in full, minus sign included, so the message shows the whole code.
        QTest::newRow("most negative") << INT_MIN << QStringLiteral("Unknown Error (-2147483648) occurred.");
    }
    // A first click succeeds and marks the link visited; the second click fails with the row's
    // code and must clear that state.
    void failedOpenShowsError()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        BoxRecorder boxes;
        FakeUrlOpener opener;
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        CLinkStatic* link = dlg.m_linkWeb;
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(link->m_bVisited);
        QVERIFY(boxes.boxes.empty());

        // From here on the opener returns the row's code, so the next open fails.
        opener.result = code;
        QTest::mouseClick(link, Qt::LeftButton);
        // The failed open still reached the opener with the same target.
        QCOMPARE(opener.targets, (QStringList{QStringLiteral(QL_WEB_URL), QStringLiteral(QL_WEB_URL)}));
        // Exactly one box: a failure shows a single warning and nothing else.
        QCOMPARE(boxes.boxes.size(), std::size_t(1));
        const BoxRequest& box = boxes.boxes.front();
        // The message is a fixed heading, a blank line, then the text for the code.
        QCOMPARE(box.text, QStringLiteral("Unable to open hyperlink:\n\n") + text);
        QCOMPARE(box.caption, QStringLiteral("QuolibracLite"));
        QCOMPARE(box.icon, BoxIcon::Warning);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        // The box belongs to the dialog, so it stays in front of it.
        QCOMPARE(box.owner, static_cast<QWidget*>(&dlg));
        QVERIFY(!link->m_bVisited);
        QVERIFY(!link->m_bHover);
        // Its next repaint shows it unvisited; the dialog stays open.
        QVERIFY(PaintsIn(link, kBlue));
        QVERIFY(dlg.isVisible());
    }

    // Only a left press followed by a release inside the control opens it.
    void clickNeedsLeftPressAndReleaseInside_data()
    {
        // Combinations of button, press and release place; only the first row opens the link.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("press");
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<bool>("opens");
        // Press at (3, 3) and release at (5, 5) both lie inside the link.
        QTest::newRow("left, inside") << int(Qt::LeftButton) << true << true << true;
        // The release lands 20 pixels below the link's bottom edge, outside it, so no open follows
        // the press.
        QTest::newRow("left, released outside") << int(Qt::LeftButton) << true << false << false;
        // A release alone, with no press recorded on the link before it, is not a click.
        QTest::newRow("release without press") << int(Qt::LeftButton) << false << true << false;
        // The right button never opens the link, even with press and release inside.
        QTest::newRow("right button") << int(Qt::RightButton) << true << true << false;
    }
    void clickNeedsLeftPressAndReleaseInside()
    {
        QFETCH(int, button);
        QFETCH(bool, press);
        QFETCH(bool, releaseInside);
        QFETCH(bool, opens);
        BoxRecorder boxes;
        FakeUrlOpener opener;
        LinkHost host;
        QVERIFY(host.Show());
        // The data row stores the button as an int; this converts it back for QTest.
        const auto mouseButton = Qt::MouseButton(button);
        if (press)
            QTest::mousePress(host.link, mouseButton, {}, QPoint(3, 3));
        const QPoint release = releaseInside ? QPoint(5, 5) : QPoint(5, host.link->height() + 20);
        QTest::mouseRelease(host.link, mouseButton, {}, release);
        // The visited flag follows a successful open, so it matches whether the target was opened.
        QCOMPARE(opener.targets.size(), opens ? 1 : 0);
        QCOMPARE(host.link->m_bVisited, opens);
        QVERIFY(boxes.boxes.empty());
    }

    // Hovered wins over visited and unvisited; leaving restores the colour of
    // the latest click's outcome.
    void colourFollowsHoverAndVisited_data()
    {
        // The resting colour is blue before any click and purple after a successful one.
        QTest::addColumn<bool>("visited");
        QTest::addColumn<QColor>("restingColour");
        QTest::newRow("unvisited") << false << kBlue;
        QTest::newRow("visited") << true << kPurple;
    }
    // Hover turns the text red over either resting colour; leaving brings back the resting colour
    // and stops the hover timer.
    void colourFollowsHoverAndVisited()
    {
        QFETCH(bool, visited);
        QFETCH(QColor, restingColour);
        BoxRecorder boxes;
        FakeUrlOpener opener;
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        CLinkStatic* link = dlg.m_linkWeb;
        if (visited)
            QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(link->m_bVisited, visited);
        QVERIFY(PaintsIn(link, restingColour));

        QTest::mouseMove(link, link->rect().center());
        QTRY_VERIFY(link->m_bHover);
        // The hover timer runs while the pointer is over the link, and is what notices it leaving.
        QVERIFY(link->IsHoverTimerActive());
        QVERIFY(PaintsIn(link, kRed));
        // The About links are always underlined, so hovering does not change the underline.
        QVERIFY(link->font().underline());

        // (3, 3) in the dialog is away from both links.
        QTest::mouseMove(&dlg, QPoint(3, 3));
        // Leaving is noticed on a later timer tick or event, hence the polling.
        QTRY_VERIFY(!link->m_bHover);
        QVERIFY(!link->IsHoverTimerActive());
        QVERIFY(PaintsIn(link, restingColour));
        QVERIFY(link->font().underline());
        QVERIFY(boxes.boxes.empty());
    }

    // Underline before hovering, while hovering and after leaving: only the hover mode changes
    // with the pointer.
    void underlineModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("after");
        QTest::newRow("hover") << CLinkStatic::UNDERLINE_HOVER << false << true << false;
        QTest::newRow("always") << CLinkStatic::UNDERLINE_ALWAYS << true << true << true;
        QTest::newRow("never") << CLinkStatic::UNDERLINE_NEVER << false << false << false;
    }
    // Each mode is checked over one hover, a few timer ticks of staying, leaving, then a second
    // hover.
    void underlineModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, before);
        QFETCH(bool, hovered);
        QFETCH(bool, after);
        LinkHost host(mode);
        QVERIFY(host.Show());
        CLinkStatic* link = host.link;
        // The mode given to the host is kept as is.
        QCOMPARE(link->m_nUnderlineMode, mode);
        QCOMPARE(link->font().underline(), before);

        host.PointAtLink();
        QTRY_VERIFY(link->m_bHover);
        QCOMPARE(link->font().underline(), hovered);
        // Still hovered a few ticks later while the pointer stays.
        QTest::qWait(3 * CLinkStatic::kHoverPeriodMs);
        QVERIFY(link->m_bHover);
        QCOMPARE(link->font().underline(), hovered);

        host.PointAway();
        QTRY_VERIFY(!link->m_bHover);
        QCOMPARE(link->font().underline(), after);
        // The timer stops once hover ends, so an idle link runs no timer.
        QVERIFY(!link->IsHoverTimerActive());

        // And again on a second visit.
        host.PointAtLink();
        // A second hover behaves like the first, so leaving resets everything a new hover needs.
        QTRY_VERIFY(link->m_bHover);
        QCOMPARE(link->font().underline(), hovered);
    }

    // Changing the underline mode only touches the underline flag: the bold weight of the link's
    // own font survives every mode.
    void setUnderlineModeToTheCurrentModeKeepsTheFont()
    {
        QWidget parent;
        QFont own = Dialog::TemplateFont();
        own.setBold(true);
        // The link is owned by the parent widget, which deletes it at the end of the test.
        auto* link = new CLinkStatic(QStringLiteral("texte"), &parent);
        link->setFont(own);
        link->PreSubclassWindow();
        link->SetUnderlineMode(CLinkStatic::UNDERLINE_HOVER);
        // Right after binding, the hover mode leaves the font exactly as it was set: bold and not
        // underlined.
        QCOMPARE(link->font(), own);
        link->SetUnderlineMode(CLinkStatic::UNDERLINE_ALWAYS);
        QVERIFY(link->font().underline());
        QVERIFY(link->font().bold());
        link->SetUnderlineMode(CLinkStatic::UNDERLINE_NEVER);
        QVERIFY(!link->font().underline());
        QVERIFY(link->font().bold());
        QCOMPARE(link->m_nUnderlineMode, CLinkStatic::UNDERLINE_NEVER);
    }

    // The control paints its background in the button face, whatever the
    // window colour around it.
    void backgroundIsTheButtonFace()
    {
        // The host is never shown; grabbing renders it anyway.
        LinkHost host;
        const QColor face(200, 190, 100);
        const QColor window(90, 100, 110);
        // The button face and the window colour are made distinct, so the pixel counts below tell
        // them apart.
        QPalette colours = host.link->palette();
        colours.setColor(QPalette::Button, face);
        colours.setColor(QPalette::Window, window);
        host.link->setPalette(colours);
        const QImage image = host.link->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // More than a third of the pixels in the face colour means the background, not only a few
        // stray pixels.
        QVERIFY(CountPixels(image, face) > image.width() * image.height() / 3);
        // Not a single pixel may show the window colour around the control.
        QCOMPARE(CountPixels(image, window), 0);
    }

    // Binding completes the visible text and the target from each other.
    void setUpCompletesTextAndTarget_data()
    {
        // An empty text takes the target, an empty target takes the text, and when both are given
        // each is kept.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("finalTarget");
        QTest::newRow("text only") << QStringLiteral("www.example.org") << QString()
                                   << QStringLiteral("www.example.org") << QStringLiteral("www.example.org");
        QTest::newRow("target only") << QString() << QStringLiteral("https://example.org/")
                                     << QStringLiteral("https://example.org/") << QStringLiteral("https://example.org/");
        QTest::newRow("both") << QStringLiteral("site") << QStringLiteral("https://example.org/")
                              << QStringLiteral("site") << QStringLiteral("https://example.org/");
    }
    // Before binding, SetTarget only stores the target; binding then fills in the text or the
    // target, the tooltip, the cursor and the fonts, and fits the size.
    void setUpCompletesTextAndTarget()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, shownText);
        QFETCH(QString, finalTarget);
        QWidget parent;
        parent.setFont(Dialog::TemplateFont());
        auto* link = new CLinkStatic(text, &parent);
        // A deliberately large geometry, so a fit to the text is visible.
        link->setGeometry(10, 10, 300, 30);
        // Before binding the target is only recorded: no size change, no tooltip.
        link->SetTarget(target);
        QCOMPARE(link->geometry(), QRect(10, 10, 300, 30));
        QCOMPARE(link->toolTip(), QString());
        link->PreSubclassWindow();
        QCOMPARE(link->text(), shownText);
        QCOMPARE(link->m_strTarget, finalTarget);
        QCOMPARE(link->toolTip(), finalTarget);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // The hand cursor, the tooltip control and mouse tracking are all set up by binding.
        QVERIFY(link->m_hHandCursor.has_value());
        QVERIFY(link->m_tooltip.IsCreated());
        QVERIFY(link->hasMouseTracking());
        const QFontMetrics metrics(link->m_fontUnderlined);
        // The size comes from the underlined font's metrics, the wider of the two fonts.
        QCOMPARE(link->size(), TextSize(metrics, shownText));
        QVERIFY(link->m_fontUnderlined.underline());
        QVERIFY(!link->m_fontPlain.underline());
        // The plain font is the parent's family without underline, so the link inherits the dialog
        // font.
        QCOMPARE(link->m_fontPlain.family(), parent.font().family());
    }

    // Once bound, SetTarget refits the control to its current text, which may have changed since
    // binding, and updates the tooltip.
    void setTargetRefitsAndUpdatesTooltip()
    {
        QWidget parent;
        parent.setFont(Dialog::TemplateFont());
        auto* link = new CLinkStatic(QStringLiteral("court"), &parent);
        // 40 by 12 is too small for the longer text, so the refit has to grow the control.
        link->setGeometry(10, 10, 40, 12);
        link->PreSubclassWindow();
        link->setText(QStringLiteral("un texte nettement plus long"));
        link->SetTarget(QStringLiteral("https://example.org/long"));
        const QFontMetrics metrics(link->m_fontUnderlined);
        // The top-left stays at (10, 10) while the size follows the new text.
        QCOMPARE(link->geometry(), QRect(QPoint(10, 10), TextSize(metrics, link->text())));
        QCOMPARE(link->toolTip(), QStringLiteral("https://example.org/long"));
    }

    // The control takes its text's size plus its borders; which edges stay
    // depends on its alignment. The start size is the wanted size plus
    // `spare`; the outcome is the start position moved by `move` and the
    // wanted size grown by `grow`.
    void fitToText_data()
    {
        // Each row gives the alignment, the frame width, and the spare added to the wanted size;
        // the fit is expected to move the start by `move` and size the control to the wanted size
        // plus `grow`.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<QSize>("spare");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QSize>("grow");
        const int left = Qt::AlignLeft | Qt::AlignTop;
        const int centred = Qt::AlignHCenter | Qt::AlignTop;
        const int right = Qt::AlignRight | Qt::AlignTop;
        const int vcentred = Qt::AlignLeft | Qt::AlignVCenter;
        // Left alignment keeps the position and takes the wanted size exactly, whatever the spare.
        QTest::newRow("left") << left << 0 << QSize(120, 25) << QPoint(0, 0) << QSize(0, 0);
        QTest::newRow("left, framed") << left << 2 << QSize(120, 25) << QPoint(0, 0) << QSize(0, 0);
        // Even with a negative spare (a control smaller than its text) the left-aligned control
        // grows to the wanted size.
        QTest::newRow("left, too small") << left << 1 << QSize(-20, -5) << QPoint(0, 0) << QSize(0, 0);
        // A centred control moves by half the spare: 120 / 2 = 60.
        QTest::newRow("centred") << centred << 0 << QSize(120, 25) << QPoint(60, 0) << QSize(0, 0);
        // Half of an odd spare is rounded toward zero: one pixel stays.
        QTest::newRow("centred, odd spare") << centred << 1 << QSize(7, 25) << QPoint(3, 0) << QSize(1, 0);
        // A spare of -7 moves by -7 / 2 = -3 (toward zero), and the leftover -1 keeps the control
        // one pixel narrower than its text.
        QTest::newRow("centred, narrower than text") << centred << 0 << QSize(-7, 0) << QPoint(-3, 0)
                                                     << QSize(-1, 0);
        // Right alignment keeps the right edge, so the control moves by the whole spare.
        QTest::newRow("right") << right << 0 << QSize(120, 25) << QPoint(120, 0) << QSize(0, 0);
        QTest::newRow("right, framed") << right << 1 << QSize(120, 25) << QPoint(120, 0) << QSize(0, 0);
        QTest::newRow("right, too small") << right << 0 << QSize(-9, 0) << QPoint(-9, 0) << QSize(0, 0);
        // Vertical centring works like horizontal: 9 / 2 = 4 down, and the leftover pixel stays in
        // the height.
        QTest::newRow("vertically centred") << vcentred << 0 << QSize(50, 9) << QPoint(0, 4) << QSize(0, 1);
        // A spare of -5 moves by -2 and leaves -1 in the height.
        QTest::newRow("vertically centred, too low") << vcentred << 0 << QSize(50, -5) << QPoint(0, -2)
                                                     << QSize(0, -1);
        // Both axes are centred: 31 gives a move of 15 and one leftover pixel in the width, while
        // 10 gives 5 with no remainder.
        QTest::newRow("both centred") << int(Qt::AlignCenter) << 1 << QSize(31, 10) << QPoint(15, 5) << QSize(1, 0);
    }
    // The expected size adds the frame on each side to the text's room, and the start geometry
    // adds the row's spare to it.
    void fitToText()
    {
        QFETCH(int, alignment);
        QFETCH(int, frameWidth);
        QFETCH(QSize, spare);
        QFETCH(QPoint, move);
        QFETCH(QSize, grow);
        QWidget parent;
        parent.setFont(Dialog::TemplateFont());
        const QString text = QStringLiteral("mailto:quelqu.un@example.org");
        QFont underlined = parent.font();
        underlined.setUnderline(true);
        const QFontMetrics metrics(underlined);
        // The frame adds its width on all four sides, so twice the frame width on each axis.
        const QSize wanted = TextSize(metrics, text) + QSize(2 * frameWidth, 2 * frameWidth);

        auto* link = new CLinkStatic(text, &parent);
        link->setAlignment(Qt::Alignment(alignment));
        if (frameWidth > 0) {
            link->setFrameStyle(QFrame::Box | QFrame::Plain);
            link->setLineWidth(frameWidth);
        }
        const QPoint start(30, 20);
        link->setGeometry(QRect(start, wanted + spare));
        // Binding performs the fit, since fitting to the text is on by default, as the next test
        // shows.
        link->PreSubclassWindow();
        QCOMPARE(link->geometry(), QRect(start + move, wanted + grow));
        // The frame keeps its width around the text.
        QCOMPARE(link->width() - link->contentsRect().width(), 2 * frameWidth);
    }

    // FitToText does nothing before binding; binding does not fit while m_bFitToText is false;
    // once it is true and the control is bound, FitToText resizes it.
    void fitToTextOnlyWhenBoundAndWanted()
    {
        QWidget parent;
        auto* link = new CLinkStatic(QStringLiteral("texte"), &parent);
        link->setGeometry(5, 6, 200, 50);
        // Not bound yet: the call leaves the geometry as it is.
        link->FitToText();
        QCOMPARE(link->geometry(), QRect(5, 6, 200, 50));
        link->m_bFitToText = false;
        // Fitting is turned off, so binding keeps the set geometry.
        link->PreSubclassWindow();
        QCOMPARE(link->geometry(), QRect(5, 6, 200, 50));
        link->m_bFitToText = true;
        link->FitToText();
        QVERIFY(link->geometry() != QRect(5, 6, 200, 50));
        // The refit changed the size and kept the top-left at (5, 6).
        QCOMPARE(link->pos(), QPoint(5, 6));
    }

    // With and without a theme set before showing, then with the theme removed.
    void themeColours_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::newRow("no theme") << false;
        QTest::newRow("theme") << true;
    }
    // The theme's background fills the dialog and the links' backgrounds, and the link blue is
    // darkened where it would not read well on it.
    void themeColours()
    {
        QFETCH(bool, themed);
        const QColor themeColour(10, 200, 30);
        // The theme lives on the stack longer than the dialog's use of it, because
        // SetTheme(nullptr) runs before the theme is destroyed.
        CTheme theme;
        theme.m_brBackground = QBrush(themeColour);
        CAboutDlg dlg;
        if (themed)
            dlg.SetTheme(&theme);
        QCOMPARE(dlg.m_pTheme, themed ? &theme : nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        // Pixel (2, 2) lies in the dialog's own background, away from every child control.
        const QImage face = dlg.grab().toImage();
        const QColor expectedFace = themed ? themeColour : QApplication::palette().color(QPalette::Window);
        QCOMPARE(face.pixelColor(2, 2).rgb(), expectedFace.rgb());

        // Without a theme a link paints the button face, not the window colour.
        const QColor linkBackground = themed ? themeColour : QApplication::palette().color(QPalette::Button);
        for (CLinkStatic* link : {dlg.m_linkWeb, dlg.m_linkMail}) {
            const QImage image = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Most of a text's box is background.
            QVERIFY(CountPixels(image, linkBackground) > image.width() * image.height() / 3);
            // The links keep their own blue, darkened where the background
            // needs it to read (blue on this green is 2:1).
            const QColor blue = Theme::WithContrast(kBlue, linkBackground, Theme::kReadableRatio);
            // Only the themed green needs a darker blue; on the default face the plain blue
            // already reads well enough.
            QCOMPARE(blue == kBlue, !themed);
            QVERIFY(PaintsIn(link, blue));
        }
        // Back to the default colours.
        dlg.SetTheme(nullptr);
        // Removing the theme brings the dialog's face back to the palette's window colour.
        QCOMPARE(dlg.grab().toImage().pixelColor(2, 2).rgb(),
                 QApplication::palette().color(QPalette::Window).rgb());
        const QImage image = dlg.m_linkWeb->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // No trace of the theme colour is left in the link after the theme is removed.
        QCOMPARE(CountPixels(image, themeColour), 0);
    }

private:
    // Created in initTestCase and deleted in cleanupTestCase, so the folder lasts for the whole
    // run.
    std::unique_ptr<TempWorkDir> m_dir;
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot; the moc
// include below it is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
