// The icon button on its own.
#include "tests/ui/MainWindowFixture.h"
#include "platform/UrlOpener.h"
#include "ui/ButtonST.h"
#include "ui/ControlIds.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

// Each slot builds its own CButtonST, so no state carries over from one test to the next; the
// `_data` slots feed their namesakes row by row.
class TestButtonST : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a layout code, a caption and the icon rectangle IconRect must report for an
    // 80 × 80 button.
    void iconLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("icon");
        // A 80 x 80 button with a 48 x 48 icon.
        QTest::newRow("left") << 0 << QStringLiteral("Texte") << QRect(3, 16, 48, 48);
        QTest::newRow("top") << 1 << QStringLiteral("Texte") << QRect(16, 3, 48, 48);
        // Right: 80 − 48 − 3 = 29, so the right margin matches the 3 pixels the left row leaves at
        // x.
        QTest::newRow("right") << 2 << QStringLiteral("Texte") << QRect(29, 16, 48, 48);
        // With no caption the icon is centred whatever the layout: (80 − 48) / 2 = 16 on both
        // axes.
        QTest::newRow("no caption, left") << 0 << QString() << QRect(16, 16, 48, 48);
        QTest::newRow("no caption, top") << 1 << QString() << QRect(16, 16, 48, 48);
    }
    void iconLayout()
    {
        QFETCH(int, layout);
        QFETCH(QString, caption);
        QFETCH(QRect, icon);
        CButtonST button;
        button.resize(80, 80);
        button.setText(caption);
        button.AssignIcons(IDI_PREFS, 0);
        button.SetIconLayout(layout);
        QCOMPARE(button.IconRect(), icon);
        // The overlap and containment checks are made only for rows that have a caption.
        if (!caption.isEmpty()) {
            // The caption never sits on the icon.
            QVERIFY(!button.CaptionRect().intersects(button.IconRect()));
            QVERIFY(button.rect().contains(button.CaptionRect()));
        }
    }

    void captionDrawnUnderTheIcon()
    {
        CButtonST button;
        button.resize(70, 80);
        button.setText(QStringLiteral("Mail"));
        button.AssignIcons(IDI_MAIL, 0);
        button.SetIconLayout(1);
        // Magenta text on white gives caption pixels a colour that the scan below can pick out
        // from the background.
        QPalette palette = button.palette();
        palette.setColor(QPalette::ButtonText, QColor(255, 0, 255));
        palette.setColor(QPalette::Button, Qt::white);
        button.setPalette(palette);
        const QImage image = button.grab().toImage();
        int captionPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The thresholds accept pixels close to magenta, not only exact 255, 0, 255.
                if (c.red() > 200 && c.blue() > 200 && c.green() < 80) {
                    // 3 + 48 = 51 is the top margin plus the icon height from the "top" row, so
                    // every caption pixel must lie on row 52 or lower.
                    QVERIFY2(y > 3 + 48, "caption pixel above the icon's bottom");
                    ++captionPixels;
                }
            }
        // Requiring more than 10 matches makes a render with no caption fail, since an empty scan
        // would pass the loop trivially.
        QVERIFY(captionPixels > 10);
    }

    void linkUrl()
    {
        CButtonST button;
        // A 300-character address is cut to kMaxUrlLength, and an empty one clears the link.
        button.SetLinkUrl(QString(300, QLatin1Char('a')));
        QCOMPARE(button.LinkUrl().size(), CButtonST::kMaxUrlLength);
        button.SetLinkUrl(QString());
        QVERIFY(button.LinkUrl().isEmpty());

        FakeUrlOpener opener;
        // A reference to the fake's list, so the later comparisons see every target recorded after
        // this line.
        const QStringList& opened = opener.targets;
        // QTest::mouseClick presses at the widget's centre, here (20, 20), so the button needs a
        // size for the press to land on it.
        button.resize(40, 40);
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(opened, QStringList()); // no address: nothing opened
        button.SetLinkUrl(QStringLiteral("https://example.org/"));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(opened, QStringList{QStringLiteral("https://example.org/")});
        QCOMPARE(clicks.count(), 2); // the window still hears the click
    }

    void longTooltipsWrap()
    {
        CButtonST button;
        // The phrase is 18 characters and is repeated 40 times, giving 719 characters after
        // trimming, far wider than one tooltip line.
        const QString words = QStringLiteral("une blague longue ").repeated(40).trimmed();
        button.SetTooltip(words, true);
        // The stored tooltip keeps the text unchanged; only TooltipDisplayText carries the line
        // breaks.
        QCOMPARE(button.toolTip(), words);
        const QString shown = button.TooltipDisplayText();
        const QStringList lines = shown.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 1);
        // Widths are measured with the tooltip font, the font the wrapped text is shown in.
        const QFontMetrics metrics(QToolTip::font());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= CButtonST::kMaxTooltipWidth, qPrintable(line));
        // Turning the breaks back into spaces restores the text exactly, so wrapping only replaced
        // spaces and neither cut nor dropped a word.
        QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), words);
    }

    void transparentBackgroundTakenAfresh()
    {
        QWidget parent;
        parent.resize(100, 100);
        auto* button = new CButtonST(&parent);
        button->setGeometry(10, 10, 40, 40);
        button->EnableTransparentBackground(true);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // QTRY_COMPARE polls while events run, because the background is taken during the first
        // paint after the window is exposed.
        QTRY_COMPARE(button->BackgroundRefreshCount(), 1);
        button->repaint(); // a plain repaint keeps what it took
        QCOMPARE(button->BackgroundRefreshCount(), 1);
        button->EnableTransparentBackground(true); // e.g. after a theme change
        QTRY_COMPARE(button->BackgroundRefreshCount(), 2);
        // What lies behind shows through: the parent's colour at a corner.
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(10, 200, 30));
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        // Image coordinates are relative to the grabbed rectangle, so (20, 2) is parent point (30,
        // 12), inside the button.
        const QImage image = parent.grab(QRect(10, 10, 40, 40)).toImage();
        QCOMPARE(image.pixelColor(20, 2), QColor(10, 200, 30));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every slot of
// TestButtonST.
QTEST_MAIN(TestButtonST)
#include "tst_buttonst.moc"
