// French spacing on screen: blanks before ? ! : ; and inside « » are shown
// as no-break spaces, one character for one, so the marks still land on the
// searched characters, while the stored text (clipboard, mail) is unchanged.
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "browse/Marks.h"
#include "ui/ControlIds.h"
#include "share/JokeCard.h"
#include "ui/MainDlg.h"

#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

namespace {
const QChar kNb(0x00A0);
const QChar kNarrow(0x202F);

QString Spaced(QString text)
{
    // "_" stands for a no-break space, "~" for a narrow one.
    text.replace(QLatin1Char('_'), kNb);
    text.replace(QLatin1Char('~'), kNarrow);
    return text;
}
} // namespace

class TestSpacing : public QObject {
    Q_OBJECT
private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("shown");
        QTest::newRow("question") << "Quoi ? Vraiment !" << true << Spaced("Quoi~? Vraiment~!");
        QTest::newRow("no narrow space in the font") << "Quoi ? Vraiment !" << false << Spaced("Quoi_? Vraiment_!");
        QTest::newRow("colon and semicolon") << "Il dit : non ; oui" << true << Spaced("Il dit_: non~; oui");
        QTest::newRow("quotes") << "« Bonjour »" << true << Spaced("«_Bonjour_»");
        QTest::newRow("time and address untouched") << "À 10:30, http://example.org/a?b" << true
                                                    << "À 10:30, http://example.org/a?b";
        QTest::newRow("blank before address colon only") << "Voir : http://x" << true << Spaced("Voir_: http://x");
        QTest::newRow("already a no-break space") << Spaced("Quoi_? Non_!") << true << Spaced("Quoi_? Non_!");
        QTest::newRow("only the blank next to the sign") << "Et  ?" << true << Spaced("Et ~?");
        QTest::newRow("sign at the start, blank at the end") << "? fin " << true << "? fin ";
        QTest::newRow("blank after a sign stays") << "Oui! Non? Si:" << true << "Oui! Non? Si:";
        QTest::newRow("empty") << "" << true << "";
    }
    void rule()
    {
        QFETCH(QString, text);
        QFETCH(bool, narrow);
        QFETCH(QString, shown);
        const QString result = Text::FrenchSpacing(text, narrow);
        QCOMPARE(result, shown);
        QCOMPARE(result.size(), text.size()); // one character for one
    }

    void marksLandOnTheSearchedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("word before a question mark") << QStringLiteral("vraiment");
        QTest::newRow("inside quotes") << QStringLiteral("bonjour");
        QTest::newRow("across a spaced sign") << QStringLiteral("ment ?");
        QTest::newRow("the time") << QStringLiteral("10:30");
    }
    void marksLandOnTheSearchedText()
    {
        QFETCH(QString, typed);
        const QString text = QStringLiteral("Vraiment ? Il a dit « bonjour » à 10:30 : vraiment !");
        Collection c;
        c.Add(1, QStringLiteral("Une question"), text, {QStringLiteral("Famille")});
        MainWindow w(c);
        w.Type(typed);
        w.Select(QStringLiteral("Une question"));
        // (The raw text: the plain-text export would turn no-break spaces
        // back into blanks.)
        const QString shown = w.View()->document()->toRawText();
        QCOMPARE(shown.size(), text.size());
        QVERIFY(!shown.contains(QStringLiteral(" ?")) && !shown.contains(QStringLiteral("« ")));
        // The marks: every searched character, at the places found in the
        // stored text, and nothing else.
        QList<int> expected;
        const QByteArray stored = Text::ToCp1252(text);
        for (const Browse::Mark& mark : Browse::FindMarks(stored.constData(), Text::ToCp1252(typed).constData()))
            for (std::size_t i = 0; i < mark.length; ++i)
                if (!expected.contains(int(mark.start + i)))
                    expected << int(mark.start + i);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(MarkedPositions(w.View()), expected);
        // The stored text, which the clipboard and the mail take, keeps its
        // ordinary blanks.
        QCOMPARE(Text::FromCp1252(w.dlg.m_szJoke), text);
    }

    void cardIsSpaced()
    {
        // A text that wraps many times, full of signs after blanks: no line
        // of the card may start with one of them.
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("Pourquoi %1 ? Parce que ! Il dit : « non » ; ").arg(i);
        Collection c;
        c.Add(1, QStringLiteral("Une question ?"), text, {QStringLiteral("Famille")});
        MainWindow w(c);
        w.Show(QStringLiteral("Famille"), QStringLiteral("Une question ?"));
        const Share::JokeCard card = Share::RenderJokeCard(
            {Text::FromCp1252(w.dlg.m_szTitle), Text::FromCp1252(w.dlg.m_szShownJoke), Share::CardFooter()},
            w.dlg.m_theme, w.View()->font(), 1);
        QVERIFY(card.lineTexts.size() > 20);
        for (const QString& line : card.lineTexts) {
            const QString start = line.trimmed().left(1);
            QVERIFY2(start != QLatin1String("?") && start != QLatin1String("!") && start != QLatin1String(":")
                         && start != QLatin1String(";") && start != QStringLiteral("»"),
                     qPrintable(line));
            QVERIFY2(!line.trimmed().endsWith(QStringLiteral("«")), qPrintable(line));
        }
        // The same text without the spacing rule does break there: the test
        // would see a fault.
        QTextLayout plain(text, Share::CardFont(w.View()->font()));
        plain.beginLayout();
        bool signStartsALine = false;
        for (QTextLine line = plain.createLine(); line.isValid(); line = plain.createLine()) {
            line.setLineWidth(Share::kCardWidth / 2);
            const QChar first = text.mid(line.textStart(), line.textLength()).trimmed().front();
            signStartsALine = signStartsALine || QStringLiteral("?!:;»").contains(first);
        }
        plain.endLayout();
        QVERIFY(signStartsALine);
    }
};

QTEST_MAIN(TestSpacing)
#include "tst_spacing.moc"
