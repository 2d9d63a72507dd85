// What a screen reader gets from the window's text lines (the search status
// line, the database line, the theme's name, the joke's title): their
// current, whole text as their name, what they are as their description, and
// an event each time their text changes.
#include "tests/ui/MainWindowFixture.h"
#include "ui/ControlIds.h"
#include "ui/ElidedLabel.h"
#include "ui/MainDlg.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTest>

namespace {

const QString kLongTitle = QStringLiteral("Les enfants de l’automne et de l’hiver qui attendent le printemps");
const QString kLongSearch = QStringLiteral("aujourd'hui il fait beau et demain il pleuvra sans doute");

Collection Jokes()
{
    Collection c;
    c.Add(1, kLongTitle, QStringLiteral("Texte : ") + kLongSearch, {QStringLiteral("Famille")})
        .Add(2, QStringLiteral("Le chat"), QStringLiteral("Un chat qui dort aujourd'hui."), {QStringLiteral("Animaux")})
        .Add(3, QStringLiteral("Le chien"), QStringLiteral("Un chien qui court aujourd'hui."), {QStringLiteral("Animaux")});
    return c;
}

QAccessibleInterface* Accessible(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return accessible;
}

// Every accessibility event of the window's text lines, with the name the
// line had when the event came (what a screen reader would then read).
// Events are recorded only while a recorder lives.
class EventRecorder {
public:
    struct Event {
        QObject* object;
        QAccessible::Event type;
        QString name;
    };
    EventRecorder()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&EventRecorder::Handle);
    }
    ~EventRecorder()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    QList<Event> events;
    // The names a line was given by name-change events, in order.
    QStringList NamesAnnounced(QObject* line) const
    {
        QStringList names;
        for (const Event& event : events)
            if (event.object == line && event.type == QAccessible::NameChanged)
                names << event.name;
        return names;
    }

private:
    static void Handle(QAccessibleEvent* event)
    {
        if (!s_current)
            return;
        QString name;
        if (QAccessibleInterface* accessible = event->accessibleInterface())
            name = accessible->text(QAccessible::Name);
        s_current->events.append({event->object(), event->type(), name});
    }
    static inline EventRecorder* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Each line is read by its current text, whole even where the line shows
    // it shortened with "…"; the description says what the line is.
    void linesAreReadByTheirWholeText_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("description");
        QTest::newRow("search status")
            << IDC_SEARCH_INFO << QStringLiteral("Résultat de la recherche : le nombre de titres trouvés");
        QTest::newRow("title") << IDC_JOKE_TITLE << QStringLiteral("Titre de la blague affichée");
        QTest::newRow("database")
            << IDC_BASE_INFO
            << QStringLiteral("Base de données : le nombre de blagues et la date de la dernière mise à jour");
        QTest::newRow("theme") << IDC_THEME_NAME << QStringLiteral("Thème de la fenêtre");
    }
    void linesAreReadByTheirWholeText()
    {
        QFETCH(int, id);
        QFETCH(QString, description);
        MainWindow w(Jokes());
        w.Type(kLongSearch);
        w.Select(kLongTitle);
        auto* line = w.Item<QLabel>(id);
        line->repaint();
        QVERIFY(!line->text().isEmpty());
        QAccessibleInterface* accessible = Accessible(line);
        QCOMPARE(accessible->text(QAccessible::Name), line->text());
        QCOMPARE(accessible->text(QAccessible::Description), description);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
    }

    // What is read is what the user sees: the count message of the search
    // typed, the title on show; whole where the line had to shorten them.
    void readTextsAreTheCountAndTheTitle()
    {
        MainWindow w(Jokes());
        auto* status = w.Item<CElidedLabel>(IDC_SEARCH_INFO);
        auto* title = w.Item<CElidedLabel>(IDC_JOKE_TITLE);
        w.Type(QStringLiteral("aujourd'hui"));
        QCOMPARE(Accessible(status)->text(QAccessible::Name),
                 QStringLiteral("3 blagues trouvées contenant 'aujourd'hui'"));
        w.Select(QStringLiteral("Le chien"));
        QCOMPARE(Accessible(title)->text(QAccessible::Name), QStringLiteral("Le chien"));
        w.Type(kLongSearch);
        w.Select(kLongTitle);
        status->repaint();
        title->repaint();
        // The fixture shortens both lines at the window's size: otherwise
        // this would not show that the whole text is read.
        QVERIFY(status->DisplayedText() != status->text());
        QVERIFY(title->DisplayedText() != kLongTitle);
        QCOMPARE(Accessible(status)->text(QAccessible::Name),
                 QStringLiteral("1 blague trouvée contenant '%1'").arg(kLongSearch));
        QCOMPARE(Accessible(title)->text(QAccessible::Name), kLongTitle);
        // No fixed name stands in front of the text.
        QVERIFY(status->accessibleName().isEmpty());
        QVERIFY(title->accessibleName().isEmpty());
    }

    // Each change of a line's text is announced by a name change whose
    // name is the new text; an unchanged text announces nothing. Qt sends
    // events only where a screen reader may listen: on X with the
    // accessibility bus (run_x11.sh --atspi), never on the offscreen
    // platform.
    void changesAreAnnounced()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no accessibility events on the offscreen platform (see tst_accessibility_events)");
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "accessibility is off: run on X with the accessibility bus and "
                                  "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                                  10000);
        // A second theme, for a change of the theme's name.
        MainWindow w(Jokes(), QByteArray(), [](const TempWorkDir& d) {
            QDir().mkpath(d.Path() + QStringLiteral("/themes"));
            d.Write(QStringLiteral("themes/Nuit.ini"), "[Background]\nDlgBkColorRGB=102030\n");
        });
        QLabel* status = w.Item<QLabel>(IDC_SEARCH_INFO);
        QLabel* title = w.Item<QLabel>(IDC_JOKE_TITLE);
        // The interfaces exist before the changes, as they do once a screen
        // reader has walked the window.
        Accessible(status);
        Accessible(title);
        EventRecorder recorder;
        w.Type(QStringLiteral("aujourd'hui"));
        const QStringList afterSearch = recorder.NamesAnnounced(status);
        QVERIFY2(!afterSearch.isEmpty(), "no name change announced for the status line");
        QCOMPARE(afterSearch.last(), QStringLiteral("3 blagues trouvées contenant 'aujourd'hui'"));
        w.Select(QStringLiteral("Le chat"));
        QCOMPARE(recorder.NamesAnnounced(title), QStringList{QStringLiteral("Le chat")});
        w.Select(QStringLiteral("Le chien"));
        QCOMPARE(recorder.NamesAnnounced(title), (QStringList{QStringLiteral("Le chat"), QStringLiteral("Le chien")}));
        // The same title again: nothing new to hear.
        recorder.events.clear();
        w.Select(QStringLiteral("Le chat"));
        w.Select(QStringLiteral("Le chat"));
        QCOMPARE(recorder.NamesAnnounced(title), QStringList{QStringLiteral("Le chat")});
        // A change of theme announces the theme's new name.
        recorder.events.clear();
        QLabel* theme = w.Item<QLabel>(IDC_THEME_NAME);
        Accessible(theme);
        w.Click(IDC_THEME_NEXT);
        QCOMPARE(theme->text(), QStringLiteral("Nuit"));
        QCOMPARE(recorder.NamesAnnounced(theme), QStringList{QStringLiteral("Nuit")});
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
