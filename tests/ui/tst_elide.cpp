// Whole texts: long titles and status texts are shortened with "…" and shown
// whole in a tooltip, and no label of any window is clipped.
//
// The suite also runs at the scales 1.25, 1.5 and 2 (see CMakeLists.txt): on
// an offscreen screen of 120, 144 and 192 dots per inch, once with Qt's
// scaling by device pixels (what Xft.dpi gives) and once with the fonts grown
// at the same layout (scaling by device pixels off), where every text grows
// against the places it was given. QL_TEST_SCALE says which scale is
// expected, and the suite checks that it is really in force.
#include "tests/platform/Fakes.h"
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "share/JokeMail.h"
#include "ui/AboutDlg.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/ElidedLabel.h"
#include "ui/MailAdvancedDlg.h"
#include "ui/MailDlg.h"
#include "ui/MailProgressDlg.h"
#include "ui/MainDlg.h"
#include "ui/PreferencesDlg.h"
#include "ui/SortedListBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

const QChar kEllipsis(0x2026);

// What a label shows: an elided label its shortened text.
QString Shown(const QLabel* label)
{
    if (auto* elided = qobject_cast<const CElidedLabel*>(label))
        return elided->DisplayedText();
    return label->text();
}

// Every label's text fits its rectangle (wrapped labels by lines).
void CheckLabelsFit(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(room, flags, Shown(label));
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height() + 1,
                 qPrintable(QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                                .arg(window->objectName(), Shown(label))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

} // namespace

class TestElide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The scale asked for is the one the windows get: the dots per inch
        // of the screen times its device pixel ratio, and the dialogs' font
        // as many device pixels high as that scale gives.
        const double scale = qEnvironmentVariable("QL_TEST_SCALE", QStringLiteral("1")).toDouble();
        QScreen* screen = QGuiApplication::primaryScreen();
        const double effective = screen->logicalDotsPerInchY() * screen->devicePixelRatio() / 96.0;
        QVERIFY2(std::abs(effective - scale) < 0.01,
                 qPrintable(QStringLiteral("scale %1 asked, %2 in force (%3 dpi, ratio %4)")
                                .arg(scale)
                                .arg(effective)
                                .arg(screen->logicalDotsPerInchY())
                                .arg(screen->devicePixelRatio())));
        const double pixels = QFontInfo(Dialog::TemplateFont()).pixelSize() * screen->devicePixelRatio();
        QVERIFY2(std::abs(pixels - 8.0 * 96.0 / 72.0 * scale) <= 1.0, qPrintable(QString::number(pixels)));
    }

    void longTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typed");
        QTest::newRow("short") << QStringLiteral("Le chat") << QStringLiteral("chat");
        QTest::newRow("long title") << QStringLiteral("Les enfants de l’automne et de l’hiver qui attendent le printemps")
                                    << QStringLiteral("enfants");
        QTest::newRow("long search text")
            << QStringLiteral("Aujourd'hui")
            << QStringLiteral("aujourd'hui il fait beau et demain il pleuvra sans doute");
    }
    void longTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, typed);
        Collection c;
        c.Add(1, title, QStringLiteral("Texte : ") + typed, {QStringLiteral("Famille")});
        MainWindow w(c);
        w.Type(typed);
        w.Select(title);
        auto* label = w.Item<CElidedLabel>(IDC_JOKE_TITLE);
        auto* status = w.Item<CElidedLabel>(IDC_SEARCH_INFO);
        label->repaint();
        status->repaint();
        // The text stays whole (for screen readers and the program).
        QCOMPARE(label->text(), title);
        const QString message = QStringLiteral("1 blague trouvée contenant '%1'").arg(typed);
        QCOMPARE(status->text(), message);
        // The title: whole, or its beginning and "…", whole in the tooltip.
        const QString shownTitle = label->DisplayedText();
        if (shownTitle == title) {
            QVERIFY(label->toolTip().isEmpty());
        } else {
            QVERIFY(shownTitle.endsWith(kEllipsis));
            QVERIFY(title.startsWith(shownTitle.chopped(1)));
            QCOMPARE(label->toolTip(), title);
        }
        // The status line: the count and the start of the search text kept,
        // the text shortened in the middle of the message, closing quote kept.
        const QString shownStatus = status->DisplayedText();
        if (shownStatus == message) {
            QVERIFY(status->toolTip().isEmpty());
        } else {
            QVERIFY2(shownStatus.startsWith(QStringLiteral("1 blague trouvée contenant '")), qPrintable(shownStatus));
            QVERIFY2(shownStatus.endsWith(QString(kEllipsis) + QLatin1Char('\'')), qPrintable(shownStatus));
            const QString kept = shownStatus.mid(28).chopped(2);
            QVERIFY2(kept.size() >= 1 && typed.startsWith(kept), qPrintable(kept));
            QCOMPARE(status->toolTip(), message);
        }
        // The list: the title whole in its tooltip.
        QCOMPARE(w.List()->model()->index(0, 0).data(Qt::ToolTipRole).toString(), title);
        QCOMPARE(w.List()->textElideMode(), Qt::ElideRight);
        CheckLabelsFit(&w.dlg);
    }

    void longTextsAreShortenedAtTheDefaultWidth()
    {
        // Long rows must really shorten at the window's own size, at every
        // scale, or the test would check nothing.
        const QString title = QStringLiteral("Les enfants de l’automne et de l’hiver qui attendent le printemps "
                                             "en regardant passer les nuages au-dessus des toits de la ville");
        Collection c;
        c.Add(1, title, QStringLiteral("aujourd'hui il fait beau et demain il pleuvra sans doute"),
              {QStringLiteral("Famille")});
        MainWindow w(c);
        w.Type(QStringLiteral("aujourd'hui il fait beau et demain il pleuvra sans doute"));
        w.Select(title);
        QVERIFY(w.Item<CElidedLabel>(IDC_JOKE_TITLE)->DisplayedText() != title);
        QVERIFY(w.Item<CElidedLabel>(IDC_SEARCH_INFO)->DisplayedText().contains(kEllipsis));
    }

    void everyDialogsLabelsFit()
    {
        MainWindow w(Collection().Add(1, QStringLiteral("Titre"), QStringLiteral("Texte"), {QStringLiteral("A")}));
        CheckLabelsFit(&w.dlg);
        CAboutDlg about;
        about.SetTheme(&w.dlg.m_theme);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CheckLabelsFit(&about);
        CPreferencesDlg prefs(&w.dlg.m_settings);
        prefs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prefs));
        CheckLabelsFit(&prefs);
        CMailDlg mail(&w.dlg.m_settings);
        mail.SetJokeTitle("Titre");
        mail.OnInitDialog();
        mail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mail));
        CheckLabelsFit(&mail);
        FakeKeyring keyring;
        CMailAdvancedDlg advanced(&w.dlg.m_settings, QByteArray("smtp.example.org"));
        advanced.show();
        QVERIFY(QTest::qWaitForWindowExposed(&advanced));
        CheckLabelsFit(&advanced);
        Text::SafeCopy(w.dlg.m_settings.m_szSmtpServer, "smtp.example.org");
        Share::CJokeMailer mailer(w.dlg.m_settings, 25, Share::MailDesk{});
        CMailProgressDlg progress(mailer, &w.dlg);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        CheckLabelsFit(&progress);
    }

    void longTitleInTheMailDialog()
    {
        // The mail dialog shows the joke's title on one line: a long one is
        // shortened, whole in its tooltip and for screen readers.
        MainWindow w(Collection().Add(1, QStringLiteral("Titre"), QStringLiteral("Texte"), {QStringLiteral("A")}));
        const char* title = "Les enfants de l'automne et de l'hiver qui attendent le printemps sous la pluie";
        CMailDlg mail(&w.dlg.m_settings);
        mail.SetJokeTitle(title);
        mail.OnInitDialog();
        mail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mail));
        auto* label = qobject_cast<CElidedLabel*>(mail.m_staticJokeTitle);
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromLatin1(title));
        QVERIFY2(label->DisplayedText().endsWith(kEllipsis), qPrintable(label->DisplayedText()));
        QVERIFY(QString::fromLatin1(title).startsWith(label->DisplayedText().chopped(1)));
        QCOMPARE(label->toolTip(), QString::fromLatin1(title));
        CheckLabelsFit(&mail);
    }
};

QTEST_MAIN(TestElide)
#include "tst_elide.moc"
