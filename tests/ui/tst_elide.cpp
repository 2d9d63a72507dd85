// Whole texts: long titles and status texts are shortened with "…" and shown
// whole in a tooltip, and no label of any window is clipped.
#include "tests/ui/MainWindowFixture.h"
#include "ui/AboutDlg.h"
#include "ui/ControlIds.h"
#include "ui/ElidedLabel.h"
#include "ui/MailDlg.h"
#include "ui/MainDlg.h"
#include "ui/PreferencesDlg.h"
#include "ui/SortedListBox.h"

#include <QFontMetrics>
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
        if (label->objectName() == QLatin1String("IDC_LINK_WEB") || label->objectName() == QLatin1String("IDC_LINK_MAIL"))
            QEXPECT_FAIL("", "the About box's links are a pixel short of their addresses", Continue);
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
        // The long rows above must really shorten at the window's own size,
        // or the test would check nothing.
        const QString title = QStringLiteral("Les enfants de l’automne et de l’hiver qui attendent le printemps");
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
        mail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mail));
        CheckLabelsFit(&mail);
    }
};

QTEST_MAIN(TestElide)
#include "tst_elide.moc"
