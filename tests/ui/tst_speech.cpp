// Reading a joke aloud: the parts said (title, pause, text cut at dialogue
// dashes and guillemets), the reader's queue over a fake engine, the command
// in the window (Ctrl+L, context menus, stopping, the disabled state and its
// reason), and one reading through the real engine when it is installed.
#include "tests/ui/MainWindowFixture.h"

#include "base/Text.h"
#include "share/JokeReader.h"
#include "share/SpeechText.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using Share::SpeechPart;
using State = Share::SpeechEngine::State;
// QTest columns and QFETCH only take types known to Qt's meta-type system, so the list of parts
// must be declared before parts_data can add it as a column.
Q_DECLARE_METATYPE(QList<SpeechPart>)

namespace {

// The locale the reader is expected to prefer; the fake engine records each locale asked of it,
// and the tests compare that record against this value.
const QLocale kFrance(QLocale::French, QLocale::France);

// Builds an expected reading: the title with no pause, the first text part after the title pause,
// and each later part after the sign pause. For example, Parts("T", {"a", "b"}) gives {0, T},
// {kTitlePauseMs, a}, {kSignPauseMs, b}, and an empty list gives the title alone. Every result
// starts with a title entry, so the "no title" row builds its list by hand.
QList<SpeechPart> Parts(const QString& title, const QStringList& text)
{
    QList<SpeechPart> parts{{0, title}};
    for (int i = 0; i < text.size(); ++i)
        parts.append({i == 0 ? Share::kTitlePauseMs : Share::kSignPauseMs, text[i]});
    return parts;
}

const QString kTitle = QStringLiteral("Chez le docteur");
// Two dialogue lines opened by em dashes, the second with a word in guillemets; kSaid below is
// what the reader is expected to say for it, in order, with the dashes and guillemets gone and "«
// Partout » ?" joined into "Partout ?".
const QString kText = QStringLiteral("— Docteur, j’ai mal partout.\n— « Partout » ? Montrez-moi.");
const QStringList kSaid = {kTitle, QStringLiteral("Docteur, j’ai mal partout."), QStringLiteral("Partout ?"),
                           QStringLiteral("Montrez-moi.")};
const QString kOtherTitle = QStringLiteral("Le facteur");

// Both jokes share one category, so a window can be moved from one to the other, which the tests
// use to check that a reading stops and that the engine is not made again.
Collection Jokes()
{
    Collection c;
    c.Add(1, kTitle, kText, {QStringLiteral("Santé")});
    c.Add(2, kOtherTitle, QStringLiteral("Il sonne toujours deux fois."), {QStringLiteral("Santé")});
    return c;
}

void ShowJoke(MainWindow& w, const QString& title)
{
    w.Show(QStringLiteral("Santé"), title);
}

QAction* Listen(MainWindow& w)
{
    return w.Command(QStringLiteral("Écouter la blague"));
}

// The key goes to the focused widget, falling back to the dialog when nothing has focus, so the
// shortcut is tried from wherever a user would press it; the tests that care set the focus on the
// view first.
void CtrlL(MainWindow& w)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w.dlg;
    QTest::keyClick(target, Qt::Key_L, Qt::ControlModifier);
}

// Waits long enough for any pause of the reader to have ended.
void WaitPastPauses()
{
    // The wait is the title pause plus a 200 ms margin for timer slack; a part said after a stop
    // would have appeared by then.
    QTest::qWait(Share::kTitlePauseMs + 200);
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void parts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<SpeechPart>>("expected");
        QTest::newRow("plain") << kOtherTitle << QStringLiteral("Il sonne toujours deux fois.")
                               << Parts(kOtherTitle, {QStringLiteral("Il sonne toujours deux fois.")});
        QTest::newRow("dialogue with em dashes")
            << kTitle << QStringLiteral("— Docteur, j’ai mal.\n— Où ça ?")
            << Parts(kTitle, {QStringLiteral("Docteur, j’ai mal."), QStringLiteral("Où ça ?")});
        // The opening guillemet ends the part before it ("Il dit :"), and the comma right after
        // the closing guillemet stays with the quoted word ("Bonjour,") rather than starting the
        // next part.
        QTest::newRow("guillemets; the comma after them ends the quote")
            << kTitle << QStringLiteral("Il dit : « Bonjour », puis il part.")
            << Parts(kTitle, {QStringLiteral("Il dit :"), QStringLiteral("Bonjour,"), QStringLiteral("puis il part.")});
        // Only a dash that opens a line is dropped: the hyphen in "Peut-être", the en dash joining
        // "Jean–Paul" and the minus in "-5" are kept.
        QTest::newRow("en dash opening lines; hyphens and joined dashes kept")
            << kTitle << QStringLiteral("– Peut-être, dit Jean–Paul.\n– Il fait -5 !")
            << Parts(kTitle, {QStringLiteral("Peut-être, dit Jean–Paul."), QStringLiteral("Il fait -5 !")});
        QTest::newRow("an aside between spaced hyphens")
            << kTitle << QStringLiteral("Il vint - enfin - à l’heure.")
            << Parts(kTitle, {QStringLiteral("Il vint"), QStringLiteral("enfin"), QStringLiteral("à l’heure.")});
        // CRLF breaks, blank lines and a line of nothing but no-break and narrow spaces produce no
        // part; the no-break space inside "Ligne un." becomes an ordinary blank and the run of
        // blanks in "Ligne   deux." shrinks to one.
        QTest::newRow("line breaks, blank lines, no-break spaces")
            << kTitle << QStringLiteral("Ligne\u00A0un.\r\n\r\n \u202F\nLigne   deux.")
            << Parts(kTitle, {QStringLiteral("Ligne un."), QStringLiteral("Ligne deux.")});
        // The leading ellipsis is dropped, and "?!" after the closing guillemet joins the quoted
        // word, giving "Partout ?!".
        QTest::newRow("question mark after a quote; the text starting with punctuation")
            << kTitle << QStringLiteral("… « Partout » ?! Oui.")
            << Parts(kTitle, {QStringLiteral("Partout ?!"), QStringLiteral("Oui.")});
        QTest::newRow("nothing but signs") << kTitle << QStringLiteral("— « … » —") << Parts(kTitle, {});
        QTest::newRow("empty text") << kTitle << QString() << Parts(kTitle, {});
        QTest::newRow("title in guillemets") << QStringLiteral("« Allô ? »") << QStringLiteral("Oui.")
                                             << Parts(QStringLiteral("Allô ?"), {QStringLiteral("Oui.")});
        // Without a title the first text part takes no pause at all, not the title pause; only the
        // parts after it wait the sign pause.
        QTest::newRow("no title") << QString() << QStringLiteral("— Oui.\n— Non.")
                                  << QList<SpeechPart>{{0, QStringLiteral("Oui.")},
                                                       {Share::kSignPauseMs, QStringLiteral("Non.")}};
    }
    // Each part is turned into "pause:text" so a mismatch prints both values side by side; besides
    // the comparison, no part may still hold an em dash or either guillemet, whatever the row.
    void parts()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QList<SpeechPart>, expected);
        const QList<SpeechPart> parts = Share::SpeechParts(title, text);
        QStringList got;
        for (const SpeechPart& part : parts) {
            got << QString::number(part.pauseBeforeMs) + QLatin1Char(':') + part.text;
            for (const QChar sign : {QChar(0x2014), QChar(0x00AB), QChar(0x00BB)})
                QVERIFY2(!part.text.contains(sign), qPrintable(part.text));
        }
        QStringList want;
        for (const SpeechPart& part : expected)
            want << QString::number(part.pauseBeforeMs) + QLatin1Char(':') + part.text;
        QCOMPARE(got, want);
    }

    // Columns: the voices the fake engine offers, whether it answered (loaded), whether there is
    // no engine (none), the expected availability, and the locale the reader should ask for,
    // QLocale::c() meaning none.
    void readerPicksFrench_data()
    {
        QTest::addColumn<QList<QLocale>>("locales");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("none");
        QTest::addColumn<int>("availability");
        QTest::addColumn<QLocale>("asked");
        using A = Share::CJokeReader::Availability;
        // France's voice is chosen even though Canada's comes before it in the list.
        QTest::newRow("France's among others")
            << QList<QLocale>{QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::Canada),
                              kFrance}
            << true << false << int(A::Available) << kFrance;
        // With no France voice any other French one is accepted.
        QTest::newRow("another French only") << QList<QLocale>{QLocale(QLocale::French, QLocale::Belgium)} << true
                                             << false << int(A::Available) << QLocale(QLocale::French, QLocale::Belgium);
        QTest::newRow("no French voice")
            << QList<QLocale>{QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}
            << true << false << int(A::NoFrenchVoice) << QLocale::c();
        QTest::newRow("no voice at all") << QList<QLocale>{} << true << false << int(A::NoFrenchVoice) << QLocale::c();
        // An engine that has not answered counts as no engine, even when it would offer a French
        // voice.
        QTest::newRow("engine that does not answer") << QList<QLocale>{kFrance} << false << false << int(A::NoEngine)
                                                     << QLocale::c();
        QTest::newRow("no engine") << QList<QLocale>{kFrance} << true << true << int(A::NoEngine) << QLocale::c();
    }
    // Availability travels as an int so QCOMPARE can print the values when they differ.
    void readerPicksFrench()
    {
        QFETCH(QList<QLocale>, locales);
        QFETCH(bool, loaded);
        QFETCH(bool, none);
        QFETCH(int, availability);
        QFETCH(QLocale, asked);
        FakeSpeech speech(locales);
        speech.loaded = loaded;
        speech.none = none;
        // The checks below read what the reader did from the calls recorded in speech.
        Share::CJokeReader reader(Platform::Speech()());
        QCOMPARE(int(reader.Check()), availability);
        QCOMPARE(reader.Locale(), asked);
        // A locale is asked of the engine only when a French voice was found; otherwise nothing is
        // asked at all.
        QCOMPARE(speech.asked, asked == QLocale::c() ? QList<QLocale>{} : QList<QLocale>{asked});
        // A reason text is given exactly when the reader is not available.
        QCOMPARE(reader.UnavailableReason().isEmpty(), availability == int(Share::CJokeReader::Availability::Available));
        // Without a French voice nothing is ever said.
        reader.Read(kTitle, kText);
        QCOMPARE(reader.Reading(), availability == int(Share::CJokeReader::Availability::Available));
        QCOMPARE(speech.said.isEmpty(), availability != int(Share::CJokeReader::Availability::Available));
    }

    // Read says the title at once; each Ready from the engine ends the current part, after which
    // the reader waits the part's pause on a timer and then says the next one.
    void readerSaysPartsWithPauses()
    {
        FakeSpeech speech;
        Share::CJokeReader reader(Platform::Speech()());
        QList<bool> changes;
        reader.readingChanged = [&](bool reading) { changes << reading; };
        reader.Read(kTitle, kText);
        QCOMPARE(speech.said, QStringList{kTitle});
        QVERIFY(reader.Reading());
        // The title's end starts the pause; the text comes after it.
        QElapsedTimer clock;
        clock.start();
        speech.Emit(State::Ready);
        // Right after the Ready nothing new has been said: the next part only comes once the timer
        // runs in the event loop, which is why QTRY_COMPARE follows.
        QCOMPARE(speech.said.size(), 1);
        QTRY_COMPARE(speech.said.size(), 2);
        QVERIFY2(clock.elapsed() >= Share::kTitlePauseMs, qPrintable(QString::number(clock.elapsed())));
        for (int i = 2; i < kSaid.size(); ++i) {
            clock.restart();
            speech.Emit(State::Ready);
            QTRY_COMPARE(speech.said.size(), i + 1);
            QVERIFY(clock.elapsed() >= Share::kSignPauseMs);
        }
        QCOMPARE(speech.said, kSaid);
        QVERIFY(reader.Reading());
        // A Ready after the last part ends the reading; readingChanged must have fired exactly
        // once each way.
        speech.Emit(State::Ready); // the last part said: the reading is over
        QVERIFY(!reader.Reading());
        QCOMPARE(changes, (QList<bool>{true, false}));
        // A reading that runs to its end never stops the engine.
        QCOMPARE(speech.stops, 0);
    }

    // Three ways a reading ends early: Stop while a part is said, Stop during a pause, and an
    // engine error.
    void readerStops()
    {
        FakeSpeech speech;
        Share::CJokeReader reader(Platform::Speech()());
        // While a part is said: the engine is stopped, and its Ready goes
        // nowhere.
        reader.Read(kTitle, kText);
        reader.Stop();
        QCOMPARE(speech.stops, 1);
        QVERIFY(!reader.Reading());
        // A Ready that arrives after the stop must not move the reading on, even once the pause
        // would have passed.
        speech.Emit(State::Ready);
        WaitPastPauses();
        QCOMPARE(speech.said, QStringList{kTitle});
        // During a pause: nothing more is said.
        reader.Read(kTitle, kText);
        speech.Emit(State::Ready);
        reader.Stop();
        WaitPastPauses();
        // The second Read starts over from the title, so the title appears twice; the Stop during
        // the pause keeps the text from following it.
        QCOMPARE(speech.said, (QStringList{kTitle, kTitle}));
        QVERIFY(!reader.Reading());
        // A failing engine ends the reading.
        reader.Read(kTitle, kText);
        // After an Error the reading is over, and a later Ready says nothing: the third entry is
        // only the third title.
        speech.Emit(State::Error);
        QVERIFY(!reader.Reading());
        speech.Emit(State::Ready);
        WaitPastPauses();
        QCOMPARE(speech.said.size(), 3);
    }

    void lateReadyOfAStoppedPartSkipsNothing()
    {
        // A real engine tells of a stop after the next text was handed over:
        // that Ready must not count as the end of the new title.
        FakeSpeech speech;
        speech.autoSpeak = false;
        Share::CJokeReader reader(Platform::Speech()());
        reader.Read(kOtherTitle, QStringLiteral("Texte."));
        speech.Emit(State::Speaking);
        reader.Read(kTitle, kText); // stops, restarts from the title
        QCOMPARE(speech.said, (QStringList{kOtherTitle, kTitle}));
        QCOMPARE(speech.stops, 1);
        // This Ready comes without a Speaking for the new title, and it must be ignored: counting
        // it would cut the pause short and skip the title. Only the Ready after the next Speaking
        // ends the title.
        speech.Emit(State::Ready); // the stopped title's, arriving late
        WaitPastPauses();
        QCOMPARE(speech.said, (QStringList{kOtherTitle, kTitle}));
        QVERIFY(reader.Reading());
        speech.Emit(State::Speaking);
        speech.Emit(State::Ready); // the new title's own end
        QTRY_COMPARE(speech.said.size(), 3);
        QCOMPARE(speech.said.last(), kSaid[1]);
    }

    // The command: its shortcut and tooltips, its state in the dialog's and the view's context
    // menus before and after a joke is shown, a full reading from Ctrl+L, and a single engine for
    // the window.
    void commandInTheWindow()
    {
        MainWindow w(Jokes());
        QAction* listen = Listen(w);
        QVERIFY(listen);
        QCOMPARE(listen->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QVERIFY(w.dlg.toolTip().contains(QStringLiteral("Ctrl+L")));
        QVERIFY(listen->toolTip().contains(QStringLiteral("Ctrl+L")));
        // Disabled until a joke is shown; Ctrl+L then does nothing.
        QVERIFY(!listen->isEnabled());
        CtrlL(w);
        QVERIFY(w.speech.said.isEmpty());
        // MenuEntries collects the menu opened inside the lambda as "text|shortcut|on/off"
        // strings, as the checks below read them.
        const QStringList before = MenuEntries([&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), w.dlg.mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(&w.dlg, &event);
        });
        QVERIFY2(before.contains(QStringLiteral("Écouter la blague|Ctrl+L|off")), qPrintable(before.join(", ")));

        ShowJoke(w, kTitle);
        QVERIFY(listen->isEnabled());
        // The engine is made when the first joke is shown, and the French voice is asked of it
        // then.
        QCOMPARE(w.speech.made, 1);
        QCOMPARE(w.speech.asked, QList<QLocale>{kFrance});
        const QStringList after = MenuEntries([&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), w.dlg.mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(&w.dlg, &event);
        });
        QVERIFY2(after.contains(QStringLiteral("Écouter la blague|Ctrl+L|on")), qPrintable(after.join(", ")));
        // The picture commands sit beside it in both menus.
        QVERIFY2(after.contains(QStringLiteral("Copier en image|Ctrl+Shift+C|on")), qPrintable(after.join(", ")));
        QVERIFY2(after.contains(QStringLiteral("Enregistrer en image…||on")), qPrintable(after.join(", ")));
        QVERIFY2(before.contains(QStringLiteral("Copier en image|Ctrl+Shift+C|off")), qPrintable(before.join(", ")));
        // The view's own menu offers it too, after its copy entries.
        const QStringList view = MenuEntries([&] {
            // Emitting the view's signal opens its own context menu, not the dialog's.
            emit w.View()->customContextMenuRequested(QPoint(5, 5));
        });
        QVERIFY2(view.contains(QStringLiteral("Écouter la blague|Ctrl+L|on")), qPrintable(view.join(", ")));
        QVERIFY2(view.contains(QStringLiteral("Copier en image|Ctrl+Shift+C|on")), qPrintable(view.join(", ")));
        QVERIFY2(view.contains(QStringLiteral("Enregistrer en image…||on")), qPrintable(view.join(", ")));

        // Ctrl+L from the view: title, pause, text.
        w.View()->setFocus();
        CtrlL(w);
        QCOMPARE(w.speech.said, QStringList{kTitle});
        QVERIFY(listen->isChecked());
        for (int i = 1; i < kSaid.size(); ++i) {
            w.speech.Emit(State::Ready);
            QTRY_COMPARE(w.speech.said.size(), i + 1);
        }
        QCOMPARE(w.speech.said, kSaid);
        // The Ready after the last part ends the reading and unchecks the command.
        w.speech.Emit(State::Ready);
        QVERIFY(!listen->isChecked());
        // The engine is made once for the window.
        ShowJoke(w, kOtherTitle);
        QCOMPARE(w.speech.made, 1);
        QVERIFY(w.boxes.boxes.empty());
    }

    // startAtOnce off keeps the fake from answering until Started() is called, so the state in
    // between can be checked.
    void commandWaitsForTheEngine()
    {
        // The engine may take seconds to answer: the window does not wait
        // for it, and the command says it is looking for a voice meanwhile.
        MainWindow w(Jokes());
        w.speech.startAtOnce = false;
        ShowJoke(w, kTitle);
        QAction* listen = Listen(w);
        QVERIFY(!listen->isEnabled());
        QCOMPARE(listen->toolTip(), QStringLiteral("Recherche d'une voix française…"));
        CtrlL(w);
        QVERIFY(w.speech.said.isEmpty());
        // Only the engine's answer enables the command and gives it its usual tooltip; a Ctrl+L
        // pressed before it was lost, not queued.
        w.speech.Started();
        QVERIFY(listen->isEnabled());
        QVERIFY(listen->toolTip().contains(QStringLiteral("Ctrl+L")));
        QCOMPARE(w.speech.asked, QList<QLocale>{kFrance});
        CtrlL(w);
        QCOMPARE(w.speech.said, QStringList{kTitle});
    }

    void stops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("second press") << QStringLiteral("press");
        QTest::newRow("from the menu") << QStringLiteral("menu");
        QTest::newRow("Escape in the view") << QStringLiteral("escape");
        QTest::newRow("another joke") << QStringLiteral("another");
        QTest::newRow("the window closing") << QStringLiteral("close");
    }
    // Each row starts a reading, lets the title end so the pause runs, then ends the reading one
    // way; clearing said makes any part spoken after the stop show up.
    void stops()
    {
        QFETCH(QString, how);
        MainWindow w(Jokes());
        ShowJoke(w, kTitle);
        w.View()->setFocus();
        CtrlL(w);
        w.speech.Emit(State::Ready); // the title said: the pause runs
        QCOMPARE(w.speech.said, QStringList{kTitle});
        w.speech.said.clear();

        if (how == QLatin1String("press")) {
            CtrlL(w);
        } else if (how == QLatin1String("menu")) {
            Listen(w)->trigger();
        } else if (how == QLatin1String("escape")) {
            // The first Escape only stops the reading; the second one, at the end, closes the
            // window.
            QTest::keyClick(w.View(), Qt::Key_Escape);
            // The window stays; Escape once nothing is read closes it.
            QVERIFY(w.dlg.isVisible());
        } else if (how == QLatin1String("another")) {
            w.Select(kOtherTitle);
            QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), kOtherTitle);
        } else {
            // Closing the window also stops the reading.
            w.dlg.OnCancel();
            QVERIFY(!w.dlg.isVisible());
        }
        QVERIFY(!Listen(w)->isChecked());
        WaitPastPauses();
        QCOMPARE(w.speech.said, QStringList());
        if (how == QLatin1String("escape")) {
            QTest::keyClick(w.View(), Qt::Key_Escape);
            QVERIFY(!w.dlg.isVisible());
        }
        // After another joke is selected, Ctrl+L reads that joke from its own title, not the rest
        // of the old one.
        if (how == QLatin1String("another")) {
            // The new joke is read from its own title.
            CtrlL(w);
            QCOMPARE(w.speech.said, QStringList{kOtherTitle});
        }
    }

    // Each row leaves the engine without a usable French voice; the tooltip must give the reason
    // and the package to install.
    void unavailable_data()
    {
        QTest::addColumn<QList<QLocale>>("locales");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("none");
        QTest::addColumn<QString>("tooltip");
        const QString noVoice = QStringLiteral(
            "Lecture à voix haute impossible : aucune voix française (installez espeak-ng)");
        const QString noEngine = QStringLiteral(
            "Lecture à voix haute impossible : aucun moteur de synthèse vocale (installez speech-dispatcher)");
        QTest::newRow("no French voice") << QList<QLocale>{QLocale(QLocale::English, QLocale::UnitedKingdom)} << true
                                         << false << noVoice;
        QTest::newRow("engine not answering") << QList<QLocale>{kFrance} << false << false << noEngine;
        QTest::newRow("no engine") << QList<QLocale>{} << true << true << noEngine;
    }
    void unavailable()
    {
        QFETCH(QList<QLocale>, locales);
        QFETCH(bool, loaded);
        QFETCH(bool, none);
        QFETCH(QString, tooltip);
        MainWindow w(Jokes());
        w.speech.locales = locales;
        w.speech.loaded = loaded;
        w.speech.none = none;
        ShowJoke(w, kTitle);
        QAction* listen = Listen(w);
        QVERIFY(!listen->isEnabled());
        QCOMPARE(listen->toolTip(), tooltip);
        w.View()->setFocus();
        CtrlL(w);
        // Both the shortcut and a direct trigger are tried; neither may say anything.
        listen->trigger();
        QVERIFY(w.speech.said.isEmpty());
        // The picture commands do not depend on a voice.
        QVERIFY(w.Command(QStringLiteral("Copier en image"))->isEnabled());
        // Still disabled for the next joke.
        ShowJoke(w, kOtherTitle);
        QVERIFY(!listen->isEnabled());
        QVERIFY(w.boxes.boxes.empty());
    }

    // Runs a real speech-dispatcher and checks both a whole reading through CJokeReader and one
    // Say through the engine directly; the test is skipped when the daemon is missing.
    void realEngineSpeaks()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (daemon.isEmpty())
            QSKIP("speech-dispatcher is not installed");
        // A speech-dispatcher of this test only, on a socket of its own,
        // with espeak-ng and libao's null output: there may be no sound
        // card, and the test must not speak through the user's one.
        QTemporaryDir dir(QStringLiteral("/tmp/ql-speech-XXXXXX")); // a socket path is short
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("conf/modules")));
        QFile conf(dir.filePath(QStringLiteral("conf/speechd.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("AudioOutputMethod \"libao\"\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\n"
                   "DefaultLanguage \"fr\"\n");
        conf.close();
        QFile module(dir.filePath(QStringLiteral("conf/modules/espeak-ng.conf")));
        QVERIFY(module.open(QIODevice::WriteOnly));
        // The module's configuration file is left empty, but it must exist because speechd.conf
        // names it.
        module.close();
        QFile libao(dir.filePath(QStringLiteral(".libao")));
        QVERIFY(libao.open(QIODevice::WriteOnly));
        libao.write("default_driver=null\n");
        libao.close();
        const QString socket = dir.filePath(QStringLiteral("speechd.sock"));

        QProcess server;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME and the XDG directories point into the temporary directory, so the server reads
        // none of the user's settings and leaves its runtime files there.
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        server.setProcessEnvironment(environment);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.setStandardOutputFile(dir.filePath(QStringLiteral("server.log")));
        // --run-single keeps the server to this test; --timeout 60 has it exit on its own if it is
        // left running.
        server.start(daemon, {QStringLiteral("--run-single"), QStringLiteral("--config-dir"), dir.filePath(QStringLiteral("conf")),
                              QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                              QStringLiteral("--socket-path"), socket, QStringLiteral("--timeout"), QStringLiteral("60")});
        QVERIFY(server.waitForStarted(5000));
        // QVERIFY returns from the test on failure, so the server is ended in a destructor:
        // terminated, then killed if it has not finished within 5 seconds.
        struct Ender {
            QProcess& process;
            ~Ender()
            {
                process.terminate();
                if (!process.waitForFinished(5000)) {
                    process.kill();
                    process.waitForFinished(2000);
                }
            }
        } ender{server};
        // The server may take a while before it listens; connecting before the socket exists would
        // fail.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 15000);

        // SPEECHD_ADDRESS points the client side at this test's socket; it is unset only after
        // both engines have answered, so the second one connects to the same server.
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).toLocal8Bit());
        std::unique_ptr<Share::SpeechEngine> engine = Platform::MakeQtSpeechEngine();
        // The engine is made on its own thread; the answer comes back here.
        bool started = false;
        engine->Start([&] { started = true; });
        QTRY_VERIFY_WITH_TIMEOUT(started, 30000);
        // And a whole reading, its parts and pauses, through another one.
        Share::CJokeReader reader(Platform::MakeQtSpeechEngine());
        QList<bool> reading;
        reader.readingChanged = [&](bool now) { reading << now; };
        // The reader's engine answers asynchronously; Check stays Unknown until then.
        QTRY_VERIFY_WITH_TIMEOUT(reader.Check() != Share::CJokeReader::Availability::Unknown, 30000);
        qunsetenv("SPEECHD_ADDRESS");
        QCOMPARE(int(reader.Check()), int(Share::CJokeReader::Availability::Available));
        QCOMPARE(reader.Locale().language(), QLocale::French);
        QElapsedTimer clock;
        clock.start();
        reader.Read(QStringLiteral("Le facteur"), QStringLiteral("— Oui ?\n— Non."));
        QVERIFY(reader.Reading());
        QTRY_VERIFY_WITH_TIMEOUT(!reader.Reading(), 30000);
        // Read through, not ended by a failure: both pauses went by.
        QVERIFY(clock.elapsed() >= Share::kTitlePauseMs + Share::kSignPauseMs);
        QCOMPARE(reading, (QList<bool>{true, false}));
        QVERIFY2(engine->Loaded(), "Qt TextToSpeech found no engine (qt6-speech-speechd-plugin)");
        bool french = false;
        for (const QLocale& locale : engine->Locales())
            french = french || locale.language() == QLocale::French;
        QVERIFY2(french, "no French voice (espeak-ng)");
        engine->SetLocale(kFrance);
        QList<State> states;
        engine->stateChanged = [&](State state) { states << state; };
        engine->Say(QStringLiteral("Bonjour."));
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(State::Speaking), 20000);
        // indexOf from the Speaking index finds a Ready that came after the speech started; it is
        // -1 while none has come.
        QTRY_VERIFY_WITH_TIMEOUT(states.indexOf(State::Ready, states.indexOf(State::Speaking)) > 0, 20000);
        QCOMPARE(engine->CurrentState(), State::Ready);
        QVERIFY(!states.contains(State::Error));
    }
};

// The class is declared in this file, so its moc output is included here for Q_OBJECT to link.
QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
