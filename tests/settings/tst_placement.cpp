// Where the main window reopens, from its saved value and the screens present.
#include "settings/WindowPlacement.h"

#include <QTest>

// Each test runs a pure function of WindowPlacement against table rows. The functions cover
// parsing and formatting the saved text, choosing where a saved rectangle reopens among the
// screens present, and moving a shown frame back onto its screen.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    // Every rejected value comes back as a null QRect. The cause may be a wrong count of numbers,
    // a word, a zero width or a negative height.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("plain") << QByteArray("10,20,1000,560") << QRect(10, 20, 1000, 560);
        QTest::newRow("blanks, negative place") << QByteArray(" -1280 , 0 ,800, 600 ") << QRect(-1280, 0, 800, 600);
        QTest::newRow("empty") << QByteArray("") << QRect();
        QTest::newRow("three numbers") << QByteArray("1,2,3") << QRect();
        QTest::newRow("five numbers") << QByteArray("1,2,3,4,5") << QRect();
        QTest::newRow("a word") << QByteArray("1,2,large,4") << QRect();
        QTest::newRow("no width") << QByteArray("1,2,0,400") << QRect();
        QTest::newRow("negative height") << QByteArray("1,2,400,-4") << QRect();
    }
    void parse()
    {
        QFETCH(QByteArray, value);
        QFETCH(QRect, rect);
        QCOMPARE(WindowPlacement::ParseGeometry(value.constData()), rect);
        // Only accepted rectangles are round-tripped: formatting one and parsing the text back
        // must give the same rectangle, so the two functions agree on one format.
        if (!rect.isNull()) {
            // 48 bytes holds the longest text without blanks: four numbers of at most 11
            // characters such as -2147483648, three commas and the terminating NUL.
            char text[48];
            WindowPlacement::FormatGeometry(rect, text, sizeof text);
            QCOMPARE(WindowPlacement::ParseGeometry(text), rect);
        }
    }

    // Screens are available areas in one desktop coordinate space: big sits at the origin and left
    // lies to its left. A saved rectangle that lies on a screen stays. One that does not is
    // centred on a screen it fits, keeping its size.
    void restore_data()
    {
        const QSize minimum(994, 553);
        const QRect big(0, 0, 1920, 1050);
        const QRect left(-1280, 0, 1280, 994);
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("restored");
        QTest::newRow("on the screen") << QRect(100, 50, 1200, 700) << QList<QRect>{big} << QRect(100, 50, 1200, 700);
        QTest::newRow("on the second screen") << QRect(-1200, 100, 1000, 600) << QList<QRect>{big, left}
                                              << QRect(-1200, 100, 1000, 600);
        // Centred on big: x = (1920 - 1000) / 2 = 460, y = (1050 - 600) / 2 = 225.
        QTest::newRow("second screen gone: centred, size kept")
            << QRect(-1200, 100, 1000, 600) << QList<QRect>{big} << QRect(460, 225, 1000, 600);
        QTest::newRow("partly off: centred") << QRect(1500, 50, 1000, 600) << QList<QRect>{big} << QRect(460, 225, 1000, 600);
        // The position is kept and the size is raised to the 994x553 minimum that restore()
        // passes; the raised rectangle still lies on big.
        QTest::newRow("below the minimum: raised to it")
            << QRect(10, 10, 300, 200) << QList<QRect>{big} << QRect(10, 10, 994, 553);
        // 2500x1400 fits neither 1920x1050 nor 1280x994, so the result is a null rectangle.
        QTest::newRow("larger than every screen: not restored")
            << QRect(0, 0, 2500, 1400) << QList<QRect>{big, left} << QRect();
        // The 1024x600 screen is too small for 1200x900. The expected -1239, not -1240, matches
        // centring by QRect::center and moveCenter: left.center().x() is (-1280 - 1) / 2 = -640
        // after truncation, and a 1200-wide rectangle centred there starts at -640 - 599 = -1239.
        // For y, 496 - 449 = 47.
        QTest::newRow("fits the second screen only: centred there")
            << QRect(5000, 0, 1200, 900) << QList<QRect>{QRect(0, 0, 1024, 600), left}
            << QRect(-1239, 47, 1200, 900);
        QTest::newRow("nothing saved") << QRect() << QList<QRect>{big} << QRect();
        QTest::newRow("no screen") << QRect(0, 0, 1000, 600) << QList<QRect>{} << QRect();
    }
    void restore()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, restored);
        QCOMPARE(WindowPlacement::Restore(saved, QSize(994, 553), screens), restored);
    }

    // frame() turns a client size into the outer rectangle, so each row's client size is what the
    // call sees. A row with moved false expects no placement at all.
    void keepOnScreen_data()
    {
        // A frame of 8 pixels around, a title bar of 30: 16 wider, 38 higher
        // than the client area.
        const QSize margins(16, 38);
        const QRect screen(0, 0, 1920, 1050);
        const QRect small(0, 27, 1024, 573); // under a top panel
        const QRect second(1920, 0, 1280, 994);
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft");
        auto frame = [&](int x, int y, int w, int h) { return QRect(QPoint(x, y), QSize(w, h) + margins); };
        QTest::newRow("inside: nothing") << screen << frame(100, 50, 1200, 700) << false << QSize() << QPoint();
        QTest::newRow("exactly the screen: nothing") << screen << QRect(screen) << false << QSize() << QPoint();
        // The frame is 1216 wide, so its left edge goes to 1920 - 1216 = 704; the height fits and
        // y stays.
        QTest::newRow("off the right edge: moved left") << screen << frame(1000, 50, 1200, 700) << true
                                                        << QSize(1200, 700) << QPoint(1920 - 1216, 50);
        QTest::newRow("off the bottom: moved up") << screen << frame(100, 600, 1200, 700) << true << QSize(1200, 700)
                                                  << QPoint(100, 1050 - 738);
        QTest::newRow("title bar above the top: moved down") << screen << frame(100, -20, 1200, 700) << true
                                                             << QSize(1200, 700) << QPoint(100, 0);
        QTest::newRow("off the left edge") << screen << frame(-300, 50, 1200, 700) << true << QSize(1200, 700)
                                           << QPoint(0, 50);
        // Each axis shrinks to what the screen leaves after the margins: 1920 - 16 = 1904 and 1050
        // - 38 = 1012, both above the minimum.
        QTest::newRow("larger than the screen: shrunk to it") << screen << frame(0, 0, 2000, 1100) << true
                                                              << QSize(1904, 1012) << QPoint(0, 0);
        // 573 - 38 = 535 pixels of height are left: below the minimum's 553,
        // so the frame's top stays on the screen and its bottom goes off.
        QTest::newRow("small screen: down to the minimum, top on it")
            << small << frame(10, 40, 1000, 560) << true << QSize(1000, 553) << QPoint(8, 27);
        // 800 - 16 = 784 is below the minimum width 994, so the 1010-wide frame starts at the
        // screen's left edge. The 598-high frame fits and moves up to 600 - 598 = 2.
        QTest::newRow("narrower than the minimum: left edge on it")
            << QRect(0, 0, 800, 600) << frame(100, 40, 1000, 560) << true << QSize(994, 560) << QPoint(0, 2);
        // Coordinates are the desktop's: the right edge is brought to 1920 + 1280, which gives x =
        // 2184.
        QTest::newRow("a second screen to the right") << second << frame(2800, 100, 1000, 600) << true
                                                      << QSize(1000, 600) << QPoint(1920 + 1280 - 1016, 100);
    }
    void keepOnScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, frame);
        QFETCH(bool, moved);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeft);
        const QSize minimum(994, 553);
        // The client size is the frame less the same 16x38 that frame() added, so the two sizes
        // passed differ by exactly the margins.
        const QSize client = frame.size() - QSize(16, 38);
        const auto place = WindowPlacement::KeepOnScreen(available, frame, client, minimum);
        QCOMPARE(place.has_value(), moved);
        if (!moved)
            return;
        QCOMPARE(place->size, size);
        QCOMPARE(place->frameTopLeft, topLeft);
        // The outer frame is rebuilt from the result, so the rules below are checked on every
        // moved row apart from the expected numbers.
        const QRect outer(place->frameTopLeft, place->size + QSize(16, 38));
        // Never below the minimum; on each axis, whole on the screen when it
        // fits there, else from the screen's first pixel.
        QVERIFY(place->size.width() >= minimum.width() && place->size.height() >= minimum.height());
        if (outer.width() <= available.width())
            QVERIFY(outer.left() >= available.left() && outer.right() <= available.right());
        else
            QCOMPARE(outer.left(), available.left());
        if (outer.height() <= available.height())
            QVERIFY(outer.top() >= available.top() && outer.bottom() <= available.bottom());
        else
            QCOMPARE(outer.top(), available.top());
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
