// The "Clipboard" button: the joke on show, with its footer, on the system
// clipboard through our layer's open / empty / set / close steps, and the
// three failure boxes.
#include "tests/ui/MainWindowFixture.h"

#include "BuildConfig.h"
#include "base/Text.h"
#include "share/ClipboardText.h"
#include "ui/ControlIds.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using Platform::ClipboardStep;
Q_DECLARE_METATYPE(ClipboardStep)

namespace {

const QString kFooter = QStringLiteral("Retrouvez Quolibrac sur " QL_WEB_URL "\n");
const QString kTitle = QStringLiteral("L’œuf et la poule");
// Line breaks of the text in both forms, a line holding a dot, accents.
const QString kText = QStringLiteral("Qui est arrivé le premier ?\r\nL’œuf… ou la poule ?\n.\nÀ vous de voir, 5 €.");
const QString kOtherTitle = QStringLiteral("Le facteur");
const QString kOtherText = QStringLiteral("Il sonne toujours deux fois.");

QString LongText(int length)
{
    return QStringLiteral("Il était une fois ") + QString(length - 18, QLatin1Char('x'));
}

Collection Jokes()
{
    Collection jokes;
    jokes.Add(1, kTitle, kText, {QStringLiteral("animaux")});
    jokes.Add(2, kOtherTitle, kOtherText, {QStringLiteral("animaux")});
    jokes.Add(3, QStringLiteral("Une longue histoire"), LongText(20000), {QStringLiteral("animaux")});
    return jokes;
}

QString Expected(const QString& title, const QString& text)
{
    return title + QStringLiteral("\n\n") + text + QStringLiteral("\n\n") + kFooter;
}

void ShowJoke(MainWindow& w, const QString& title)
{
    w.ChooseCategory(QStringLiteral("animaux"));
    w.Select(title);
    QCOMPARE(Text::FromCp1252(w.dlg.m_szTitle), title);
}

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void copiesTitleTextAndFooter();
    void stepsInOrder();
    void failures_data();
    void failures();
    void openWhileHeldOpen();
    void secondCopyReplacesFirst();
    void longJokeStaysInBlock_data();
    void longJokeStaysInBlock();
};

void TestClipboard::copiesTitleTextAndFooter()
{
    MainWindow w(Jokes());
    ShowJoke(w, kTitle);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    w.Click(IDC_CLIPBOARD);
    QVERIFY2(w.boxes.boxes.empty(), "a copy shows nothing");
    QCOMPARE(QGuiApplication::clipboard()->text(), Expected(kTitle, kText));
    QVERIFY(w.dlg.m_hClipboardData != nullptr);
}

void TestClipboard::stepsInOrder()
{
    MainWindow w(Jokes());
    ShowJoke(w, kTitle);
    FakeClipboard clipboard;
    w.Click(IDC_CLIPBOARD);
    QCOMPARE(clipboard.steps, (QList<ClipboardStep>{ClipboardStep::Open, ClipboardStep::Empty, ClipboardStep::SetText, ClipboardStep::Close}));
    QCOMPARE(clipboard.owners, (QList<QWidget*>{&w.dlg}));
    // The block as handed over: Windows-1252, single LF for the breaks added.
    QCOMPARE(clipboard.texts, QByteArrayList{Text::ToCp1252(Expected(kTitle, kText))});
    QVERIFY(w.boxes.boxes.empty());
}

void TestClipboard::failures_data()
{
    ClipboardFailureRows(ClipboardStep::SetText);
}

void TestClipboard::failures()
{
    QFETCH(ClipboardStep, failAt);
    QFETCH(QString, text);
    QFETCH(QList<ClipboardStep>, steps);
    MainWindow w(Jokes());
    ShowJoke(w, kTitle);
    FakeClipboard clipboard(failAt);
    w.Click(IDC_CLIPBOARD);
    QCOMPARE(clipboard.steps, steps);
    QCOMPARE(int(w.boxes.boxes.size()), 1);
    const BoxRequest& box = w.boxes.boxes.front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, QStringLiteral("QuolibracLite"));
    QCOMPARE(int(box.icon), int(BoxIcon::None));
    QCOMPARE(int(box.buttons), int(BoxButtons::Ok));
    QCOMPARE(box.owner, &w.dlg);
    // The block the clipboard did not take is released, and not pointed at.
    QCOMPARE(w.dlg.m_hClipboardData, nullptr);
    // The window goes on: the next copy works.
    clipboard.failAt.reset();
    w.Click(IDC_CLIPBOARD);
    QCOMPARE(int(w.boxes.boxes.size()), 1);
    QCOMPARE(clipboard.texts.last(), Text::ToCp1252(Expected(kTitle, kText)));
}

void TestClipboard::openWhileHeldOpen()
{
    // On the real layer: while the clipboard is held open, a copy cannot
    // open it, says so, and the clipboard keeps what it held.
    MainWindow w(Jokes());
    ShowJoke(w, kTitle);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QVERIFY(OpenClipboard(nullptr));
    w.Click(IDC_CLIPBOARD);
    QVERIFY(CloseClipboard());
    QCOMPARE(w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    QCOMPARE(w.boxes.boxes.front().text, QStringLiteral("Cannot open the Clipboard"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    // Closed again by the failed copy's caller only: the next copy works.
    w.Click(IDC_CLIPBOARD);
    QCOMPARE(QGuiApplication::clipboard()->text(), Expected(kTitle, kText));
}

void TestClipboard::secondCopyReplacesFirst()
{
    MainWindow w(Jokes());
    ShowJoke(w, kTitle);
    w.Click(IDC_CLIPBOARD);
    const void* first = w.dlg.m_hClipboardData;
    QCOMPARE(QGuiApplication::clipboard()->text(), Expected(kTitle, kText));
    w.Click(IDC_CLIPBOARD); // the same joke again: a block of its own
    QVERIFY(w.dlg.m_hClipboardData != nullptr);
    QVERIFY(w.dlg.m_hClipboardData != first);
    QCOMPARE(QGuiApplication::clipboard()->text(), Expected(kTitle, kText));
    w.Select(kOtherTitle);
    w.Click(IDC_CLIPBOARD);
    QCOMPARE(QGuiApplication::clipboard()->text(), Expected(kOtherTitle, kOtherText));
    QVERIFY(w.boxes.boxes.empty());
}

void TestClipboard::longJokeStaysInBlock_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("20,000 characters: whole") << 20000;
    // No record of a data file holds a text that long with its statement:
    // the field is filled to its limit by hand.
    QTest::newRow("the field's limit: cut") << 20479;
}

void TestClipboard::longJokeStaysInBlock()
{
    QFETCH(int, length);
    const QString title = QStringLiteral("Une longue histoire");
    MainWindow w(Jokes());
    ShowJoke(w, title);
    if (length > 20000)
        Text::SafeCopy(w.dlg.m_szJoke, LongText(length));
    QCOMPARE(int(strlen(w.dlg.m_szJoke)), length);
    w.Click(IDC_CLIPBOARD);
    QVERIFY(w.boxes.boxes.empty());
    const QByteArray block = Text::ToCp1252(QGuiApplication::clipboard()->text());
    const QByteArray whole = Text::ToCp1252(Expected(title, LongText(length)));
    if (std::size_t(whole.size()) < Share::CLIPBOARD_BLOCK_SIZE) {
        QCOMPARE(block, whole);
    } else {
        // The whole block but its terminator, the footer whole at its end,
        // the joke cut to make room for it.
        QCOMPARE(std::size_t(block.size()), Share::CLIPBOARD_BLOCK_SIZE - 1);
        QVERIFY(block.endsWith(Text::ToCp1252(QStringLiteral("x\n\n") + kFooter)));
        QVERIFY(whole.startsWith(block.left(block.size() - int(Text::ToCp1252(kFooter).size()) - 2)));
    }
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
