// The main window on a real X server under a real window manager: it can be
// resized and maximised, its controls follow (the list grows down, the view
// right and down, nothing overlaps), and its size and place survive a restart
// where they fit the screen; at scale 1 and 2 alike.
#include "tests/ui/MainWindowFixture.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/MainDlg.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {

const int kControls[] = {IDC_MODE_KEYWORD, IDC_MODE_CATEGORY, IDC_MODE_FAVOURITES, IDC_SEARCH_LABEL, IDC_SEARCH_TEXT,
                         IDC_SCOPE_LABEL, IDC_SCOPE_TITLE, IDC_SCOPE_TEXT, IDC_SCOPE_BOTH, IDC_RESULT_LIST,
                         IDC_JOKE_TITLE, IDC_JOKE_VIEW, IDC_PREFS, IDC_MAIL, IDC_CLIPBOARD, IDC_WEB, IDC_INFO,
                         IDC_FAVOURITE, IDC_SEARCH_INFO, IDC_BASE_INFO, IDC_THEME_NAME, IDC_THEME_PREV,
                         IDC_THEME_NEXT};

Collection Small()
{
    Collection c;
    c.AddMany(1, 30, QStringLiteral("Histoire"), QStringLiteral("aujourd'hui"), {QStringLiteral("Famille")});
    return c;
}

// Where a control draws: a text label its text only (the search label is
// as wide as its longest text, the favourites mode's, and lies under the
// search field, which that mode hides).
QRect Drawn(QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control);
    if (!label)
        return control->geometry();
    const QSize text = label->fontMetrics().size(0, label->text()).boundedTo(label->size());
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->geometry());
}

// Every control inside the window, on the screen, drawn (a grab of its own
// size), and no two of them overlapping.
void CheckControls(MainWindow& w)
{
    const QRect screen = w.dlg.screen()->geometry();
    // The whole window, frame and title bar included, on the screen's
    // usable area (once the window manager has placed it).
    const QRect available = w.dlg.screen()->availableGeometry();
    // (A maximised window's border may lie just past the screen's edge; at
    // scale 2 the window manager's odd-sized title bar is rounded to half a
    // logical pixel, which may put the maximised window's last row one
    // logical pixel past it.)
    const int slack = w.dlg.devicePixelRatio() > 1 ? 1 : 0;
    const auto placed_ = [&] {
        if (w.dlg.isMaximized())
            return w.dlg.geometry().adjusted(0, 0, -slack, -slack);
        // At scale 2 Qt's X11 code may keep frame margins that make the
        // frame smaller than the window itself (seen as a 0 x 0 frame):
        // the window is then all that is known of the frame.
        const QRect frame = w.dlg.frameGeometry();
        return frame.contains(w.dlg.geometry()) ? frame : w.dlg.geometry();
    };
    QTRY_VERIFY2(available.contains(placed_()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w.dlg.frameGeometry().x()).arg(w.dlg.frameGeometry().y()).arg(w.dlg.frameGeometry().width()).arg(w.dlg.frameGeometry().height())));
    QList<QPair<int, QRect>> placed;
    for (const int id : kControls) {
        QWidget* control = w.Item(id);
        QVERIFY2(control->isVisible(), control->objectName().toLatin1());
        const QRect rect = Drawn(control);
        QVERIFY2(w.dlg.rect().contains(control->geometry()), qPrintable(control->objectName()));
        const QRect global(control->mapToGlobal(QPoint()), control->size());
        QVERIFY2(screen.contains(global), qPrintable(control->objectName() + QStringLiteral(" at %1,%2 %3x%4 window %5,%6 %7x%8").arg(global.x()).arg(global.y()).arg(global.width()).arg(global.height()).arg(w.dlg.x()).arg(w.dlg.y()).arg(w.dlg.width()).arg(w.dlg.height())));
        // (A grab holds device pixels: twice the size at scale 2.)
        QCOMPARE(control->grab().deviceIndependentSize().toSize(), control->size());
        for (const auto& [other, otherRect] : placed)
            QVERIFY2(!rect.intersects(otherRect),
                     qPrintable(control->objectName() + QStringLiteral(" overlaps ") + w.Item(other)->objectName()));
        placed.append({id, rect});
    }
}

bool ResizeTo(QWidget& window, const QSize& size)
{
    window.resize(size);
    return QTest::qWaitFor([&] { return window.size() == size; }, 5000);
}

} // namespace

class TestWindowSize : public QObject {
    Q_OBJECT
private slots:
    void firstStartFitsTheScreen()
    {
        MainWindow w(Small());
        const QRect available = w.dlg.screen()->availableGeometry();
        const QSize wanted = Dialog::Units(w.dlg.font()).Size(CMainDlg::kTemplateCx, CMainDlg::kTemplateCy);
        // Today's size where the screen holds it, else what the screen holds.
        if (available.width() >= wanted.width() + 20 && available.height() >= wanted.height() + 60)
            QTRY_COMPARE(w.dlg.size(), wanted);
        QVERIFY(w.dlg.minimumWidth() <= 1000 && w.dlg.minimumHeight() <= 560);
        CheckControls(w);
    }

    void resizingMovesAndGrowsControls()
    {
        MainWindow w(Small());
        const QRect available = w.dlg.screen()->availableGeometry();
        QVERIFY(ResizeTo(w.dlg, w.dlg.minimumSize()));
        CheckControls(w);
        const QRect list = w.Item(IDC_RESULT_LIST)->geometry();
        const QRect view = w.Item(IDC_JOKE_VIEW)->geometry();
        const QRect info = w.Item(IDC_INFO)->geometry();
        const QRect next = w.Item(IDC_THEME_NEXT)->geometry();
        const QRect mode = w.Item(IDC_MODE_KEYWORD)->geometry();
        const QSize bigger = w.dlg.minimumSize() + QSize(200, 150);
        if (!available.size().expandedTo(bigger).isValid() || bigger.width() > available.width()
            || bigger.height() > available.height())
            QSKIP("the screen is too small to grow the window");
        // Grown from the screen's corner, so that the larger window stays
        // on the screen wherever the window manager first put it.
        w.dlg.move(available.topLeft());
        QVERIFY(ResizeTo(w.dlg, bigger));
        CheckControls(w);
        // The list grows down, the view right and down; the buttons keep
        // their distance to the right edge, the theme arrows to the corner,
        // the mode buttons to the top-left one.
        QCOMPARE(w.Item(IDC_RESULT_LIST)->geometry(), list.adjusted(0, 0, 0, 150));
        QCOMPARE(w.Item(IDC_JOKE_VIEW)->geometry(), view.adjusted(0, 0, 200, 150));
        QCOMPARE(w.Item(IDC_INFO)->geometry(), info.translated(200, 0));
        QCOMPARE(w.Item(IDC_THEME_NEXT)->geometry(), next.translated(200, 150));
        QCOMPARE(w.Item(IDC_MODE_KEYWORD)->geometry(), mode);
    }

    void maximisedFillsTheScreen()
    {
        MainWindow w(Small());
        w.dlg.showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return w.dlg.isMaximized(); }, 5000));
        const QSize available = w.dlg.screen()->availableGeometry().size();
        QTRY_VERIFY(w.dlg.width() > available.width() * 9 / 10);
        QTRY_VERIFY(w.dlg.height() > available.height() * 8 / 10);
        CheckControls(w);
    }

    void placeSurvivesARestart()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QByteArray ini;
        {
            MainWindow w(Small());
            const QSize size = w.dlg.minimumSize() + QSize(20, 10);
            if (size.width() + 60 > available.width() || size.height() + 60 > available.height())
                QSKIP("the screen is too small to move the window about");
            QVERIFY(ResizeTo(w.dlg, size));
            w.dlg.move(available.topLeft() + QPoint(30, 40));
            QTRY_VERIFY(w.dlg.geometry().size() == size);
            QTest::qWait(200);
            const QRect before = w.dlg.geometry();
            w.dlg.OnCancel();
            ini = FileBytes(w.dir.Path() + QStringLiteral("/QuolibracLite.ini"));
            QVERIFY2(ini.contains("[Window]"), ini.constData());
            QVERIFY2(ini.contains(QStringLiteral("Geometry=%1,%2,%3,%4")
                                      .arg(before.x())
                                      .arg(before.y())
                                      .arg(before.width())
                                      .arg(before.height())
                                      .toLatin1()),
                     ini.constData());
            QVERIFY(ini.contains("Maximized=0"));
            const QRect saved = before;
            MainWindow again(Small(), ini);
            QTRY_COMPARE(again.dlg.size(), saved.size());
            QTRY_VERIFY2((again.dlg.geometry().topLeft() - saved.topLeft()).manhattanLength() <= 2,
                         qPrintable(QStringLiteral("%1,%2").arg(again.dlg.x()).arg(again.dlg.y())));
        }
        // A place off every screen is not restored; the size is.
        MainWindow off(Small(), "[Window]\nGeometry=5000,4000,1000,560\nMaximized=0\n");
        QTRY_VERIFY(off.dlg.isVisible());
        const QRect frame = off.dlg.frameGeometry();
        QVERIFY2(available.intersects(frame), qPrintable(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y())));
        QVERIFY(available.contains(off.dlg.geometry()));
        // A saved maximised window opens maximised.
        MainWindow maximised(Small(), "[Window]\nGeometry=10,10,1000,560\nMaximized=1\n");
        QTRY_VERIFY(maximised.dlg.isMaximized());
    }

    void settingsWithoutWindowKeysGetThemOnlyOnceUsed()
    {
        const QByteArray before = "[General]\nLastSearch=aujou\n";
        MainWindow w(Small(), before);
        QCOMPARE(FileBytes(w.dir.Path() + QStringLiteral("/QuolibracLite.ini")), before);
        w.dlg.OnCancel();
        QVERIFY(FileBytes(w.dir.Path() + QStringLiteral("/QuolibracLite.ini")).contains("[Window]\nGeometry="));
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
