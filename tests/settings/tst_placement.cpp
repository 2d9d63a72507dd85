// Where the main window reopens, from its saved value and the screens present.
#include "settings/WindowPlacement.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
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
        if (!rect.isNull()) {
            char text[48];
            WindowPlacement::FormatGeometry(rect, text, sizeof text);
            QCOMPARE(WindowPlacement::ParseGeometry(text), rect);
        }
    }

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
        QTest::newRow("second screen gone: centred, size kept")
            << QRect(-1200, 100, 1000, 600) << QList<QRect>{big} << QRect(460, 225, 1000, 600);
        QTest::newRow("partly off: centred") << QRect(1500, 50, 1000, 600) << QList<QRect>{big} << QRect(460, 225, 1000, 600);
        QTest::newRow("below the minimum: raised to it")
            << QRect(10, 10, 300, 200) << QList<QRect>{big} << QRect(10, 10, 994, 553);
        QTest::newRow("larger than every screen: not restored")
            << QRect(0, 0, 2500, 1400) << QList<QRect>{big, left} << QRect();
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
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
