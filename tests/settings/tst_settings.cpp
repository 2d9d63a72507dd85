// The settings record and its file, the view font's five values, and where
// the file lives.
#include "base/Cp1252Literal.h"
#include "tests/base/TestBase.h"
#include "settings/FontRecord.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // A record that was never filled saves each of its keys with an empty value, in a fixed order
    // under General, Theme and Email. No SmtpPort or SmtpSecurity line appears in this case.
    void writtenFromNothing()
    {
        TempWorkDir dir;
        CSettings settings;
        settings.Save(QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(FileBytes(QStringLiteral("QuolibracLite.ini")),
                 QByteArray("[General]\nLastSearch=\nViewFont=\nPrefered=\n[Theme]\nDefaultTheme=\n"
                            "[Email]\nPseudo=\nEmailSender=\nEmailLastRecipient=\nSmtpServer=\n"));
    }

    // Each string field and the view font survive a Save into the file and a Load by a fresh
    // object. Of the font, only the face is compared here; its numbers are covered by
    // viewFontValue.
    void roundTrip()
    {
        TempWorkDir dir;
        {
            // The inner block ends the writing object before the reading one exists, so the values
            // compared can only have come through the file.
            CSettings settings;
            strcpy(settings.m_szPseudo, "Gaston");
            strcpy(settings.m_szSmtpServer, "smtp.example.org");
            strcpy(settings.m_szEmailSender, "gaston@example.org");
            strcpy(settings.m_szEmailLastRecipient, "ami@example.org");
            strcpy(settings.m_szDefaultTheme, "Bleu.ini");
            // The search text holds a non-ASCII character in single-byte form, and the same bytes
            // must come back after the reload.
            strcpy(settings.m_szLastSearch, QL_CP1252("l'âne"));
            strcpy(settings.m_szPrefered, "3,12,40");
            // SetViewFont takes the record as a unique_ptr, so the settings object owns it from
            // here on.
            settings.SetViewFont(std::make_unique<CFontRecord>(CFontRecord::Parse("Arial;700;1;-16;0")));
            settings.Save(QStringLiteral("QuolibracLite.ini"));
        }
        CSettings settings;
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(QByteArray(settings.m_szPseudo), QByteArray("Gaston"));
        QCOMPARE(QByteArray(settings.m_szSmtpServer), QByteArray("smtp.example.org"));
        QCOMPARE(QByteArray(settings.m_szEmailSender), QByteArray("gaston@example.org"));
        QCOMPARE(QByteArray(settings.m_szEmailLastRecipient), QByteArray("ami@example.org"));
        QCOMPARE(QByteArray(settings.m_szDefaultTheme), QByteArray("Bleu.ini"));
        QCOMPARE(QByteArray(settings.m_szLastSearch), QByteArray(QL_CP1252("l'âne")));
        QCOMPARE(QByteArray(settings.m_szPrefered), QByteArray("3,12,40"));
        QVERIFY(settings.m_pViewFont);
        QCOMPARE(QByteArray(settings.m_pViewFont->m_szFaceName), QByteArray("Arial"));
    }

    // Each row gives a raw ViewFont value, the five fields it must read as, and the text Save
    // writes back for it. In "blanks and signs", " 700" and "+1" read as 700 and 1, and "-16x"
    // keeps its leading -16. Charset 300 comes back as 44, that is 300 minus 256, so only its low
    // byte is kept. "Runs of semicolons" shows that empty fields are skipped rather than counted,
    // and "huge numbers" are held at plus or minus 2147483647.
    void viewFontValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("italic");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("charset");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("full") << QByteArray("Arial;700;1;-16;0") << QByteArray("Arial") << 700 << 1 << -16 << 0
                              << QByteArray("Arial;700;1;-16;0");
        QTest::newRow("runs of semicolons") << QByteArray(";;Verdana;;400;;0;;-12;;1") << QByteArray("Verdana")
                                            << 400 << 0 << -12 << 1 << QByteArray("Verdana;400;0;-12;1");
        QTest::newRow("face only") << QByteArray("Courier") << QByteArray("Courier") << 0 << 0 << 0 << 0
                                   << QByteArray("Courier;0;0;0;0");
        QTest::newRow("not numbers") << QByteArray("Arial;bold;x;-;?") << QByteArray("Arial") << 0 << 0 << 0 << 0
                                     << QByteArray("Arial;0;0;0;0");
        QTest::newRow("blanks and signs") << QByteArray("Arial; 700; +1; -16x;300") << QByteArray("Arial") << 700
                                          << 1 << -16 << 44 << QByteArray("Arial;700;1;-16;44");
        // A 40-letter face keeps 31 letters, and the four numbers after it are still read.
        QTest::newRow("long face cut") << QByteArray(QByteArray(40, 'F') + ";400;0;-13;0") << QByteArray(31, 'F')
                                       << 400 << 0 << -13 << 0 << QByteArray(QByteArray(31, 'F') + ";400;0;-13;0");
        QTest::newRow("huge numbers") << QByteArray("A;99999999999;1;-99999999999;0") << QByteArray("A")
                                      << 2147483647 << 1 << -2147483647 << 0
                                      << QByteArray("A;2147483647;1;-2147483647;0");
    }
    // Reading the value, writing it back and building a QFont all use the same record. One row
    // therefore checks parsing, formatting, and that any parsed numbers still give a font with a
    // positive pixel size.
    void viewFontValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, face);
        QFETCH(int, weight);
        QFETCH(int, italic);
        QFETCH(int, height);
        QFETCH(int, charset);
        QFETCH(QByteArray, written);
        TempWorkDir dir;
        // The file holds only the ViewFont key, so Load must accept every other key being absent.
        dir.Write(QStringLiteral("QuolibracLite.ini"), "[General]\nViewFont=" + value + "\n");
        CSettings settings;
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        QVERIFY(settings.m_pViewFont);
        QCOMPARE(QByteArray(settings.m_pViewFont->m_szFaceName), face);
        QCOMPARE(settings.m_pViewFont->m_nWeight, weight);
        QCOMPARE(int(settings.m_pViewFont->m_bItalic), italic);
        QCOMPARE(settings.m_pViewFont->m_nHeight, height);
        QCOMPARE(int(settings.m_pViewFont->m_nCharSet), charset);
        settings.Save(QStringLiteral("QuolibracLite.ini"));
        char again[64];
        Profile::ReadString("General", "ViewFont", "", again, sizeof again, QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(QByteArray(again), written);
        // Whatever the values, the font can be made without harm.
        const QFont font = settings.m_pViewFont->ToQFont();
        QVERIFY(QFontInfo(font).pixelSize() > 0);
    }

    // What a value reads as, and what is written back, restart after
    // restart: a value without a face is no font and is written back empty.
    void viewFontOverRestarts_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("face"); // empty: no font
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("semicolons only") << QByteArray(";;;") << QByteArray() << QByteArray();
        QTest::newRow("numbers without face") << QByteArray(";0;0;0;0") << QByteArray() << QByteArray();
        QTest::newRow("numbers of a font without face") << QByteArray(";700;1;-16;0") << QByteArray() << QByteArray();
        QTest::newRow("blank face") << QByteArray("  ;700;1;-16;0") << QByteArray() << QByteArray();
        QTest::newRow("full") << QByteArray("Arial;700;1;-16;0") << QByteArray("Arial")
                              << QByteArray("Arial;700;1;-16;0");
        QTest::newRow("face with a number in it") << QByteArray("Arial 2;400;0;-12;0") << QByteArray("Arial 2")
                                                  << QByteArray("Arial 2;400;0;-12;0");
        // A face longer than the record keeps is cut; what is left must still
        // be a face, or the value changes from one start to the next.
        QTest::newRow("long face cut") << QByteArray("Police au nom bien trop long pour tenir;700;1;-16;0")
                                       << QByteArray("Police au nom bien trop long po")
                                       << QByteArray("Police au nom bien trop long po;700;1;-16;0");
        // The leading semicolon is skipped, and the face of 40 blanks plus "Arial" is cut to 31
        // blanks. That is no face, so the font is dropped. In the next row,
        // "1234567890123456789012345678901 Sans" is cut to its 31 digits, which also count as no
        // face, whereas "Arial 2" above keeps its digit.
        QTest::newRow("face cut to blanks") << ";" + QByteArray(40, ' ') + "Arial;700;1;-16;0" << QByteArray()
                                            << QByteArray();
        QTest::newRow("face cut to a number") << QByteArray("1234567890123456789012345678901 Sans;700;1;-16;0")
                                              << QByteArray() << QByteArray();
    }
    void viewFontOverRestarts()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, face);
        QFETCH(QByteArray, written);
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.ini"), "[General]\nViewFont=" + value + "\n");
        // Each round loads what the previous round saved. A value that drifted from one start to
        // the next would therefore fail in the second or third round.
        for (int round = 1; round <= 3; ++round) {
            CSettings settings;
            settings.Load(QStringLiteral("QuolibracLite.ini"));
            QCOMPARE(settings.m_pViewFont ? QByteArray(settings.m_pViewFont->m_szFaceName) : QByteArray(), face);
            // The face comparison alone would pass a font whose face is empty; this check ties
            // having a font to the row expecting a face.
            QCOMPARE(bool(settings.m_pViewFont), !face.isEmpty());
            settings.Save(QStringLiteral("QuolibracLite.ini"));
            char again[64];
            Profile::ReadString("General", "ViewFont", "?", again, sizeof again, QStringLiteral("QuolibracLite.ini"));
            QCOMPARE(QByteArray(again), written);
        }
    }

    // The face is empty but the numbers are set, and Format must write nothing. The buffer starts
    // as "?", so a Format that left the buffer untouched would also fail.
    void recordWithoutFaceFormatsEmpty()
    {
        CFontRecord record;
        record.m_nWeight = 700;
        record.m_nHeight = -16;
        char out[64] = "?";
        record.Format(out, sizeof out);
        QCOMPARE(QByteArray(out), QByteArray());
    }

    // An empty ViewFont value leaves the settings with no font object at all, not with an empty
    // one.
    void emptyViewFontMeansNone()
    {
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.ini"), "[General]\nViewFont=\n");
        CSettings settings;
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        QVERIFY(!settings.m_pViewFont);
    }

    // A record read from any value is written so that it reads back the
    // same: the value is the same at every start.
    void fontRecordReadsBackAsWritten_data()
    {
        QTest::addColumn<QByteArray>("value");
        // Fifty tabs, then three more bytes: the face was cut to tabs alone,
        // which read back as no face.
        QTest::newRow("tabs, then a face") << QByteArray(50, '\t') + QByteArray("\x01{*");
        QTest::newRow("blanks, then a face") << QByteArray(31, ' ') + QByteArray("A;700;1;-16;0");
        QTest::newRow("digits, then a face") << QByteArray("1234567890123456789012345678901x;700;1;-16;0");
        // A blank, a sign and 27 digits fill the first 29 characters, so the cut to 31 keeps at
        // most the two blanks after them and never reaches the x.
        QTest::newRow("sign and digits, then a face") << QByteArray(" -123456789012345678901234567 \tx;9");
        QTest::newRow("face of 31 characters") << QByteArray(31, 'F') + ";400;0;-12;0";
        QTest::newRow("short face") << QByteArray("DejaVu Sans;700;1;-16;0");
    }
    // Parse, Format, Parse, Format must reach a fixed point after one pass. The faces of the two
    // parses agree, and formatting the second parse gives the same text as formatting the first.
    void fontRecordReadsBackAsWritten()
    {
        QFETCH(QByteArray, value);
        const CFontRecord record = CFontRecord::Parse(value.constData());
        char written[64];
        record.Format(written, sizeof written);
        const CFontRecord again = CFontRecord::Parse(written);
        QCOMPARE(QByteArray(again.m_szFaceName), QByteArray(record.m_szFaceName));
        // A record without a face is no font, whatever its numbers: it is
        // written empty. One with a face comes back whole.
        if (record.m_szFaceName[0] == '\0')
            QCOMPARE(QByteArray(written), QByteArray());
        else
            QVERIFY(again == record);
        char rewritten[64];
        again.Format(rewritten, sizeof rewritten);
        QCOMPARE(QByteArray(rewritten), QByteArray(written));
    }

    // Weight 700 maps to QFont::Bold, italic 1 to an italic font, and height -16 to a pixel size
    // of 16. FromQFont of that font must compare equal to the parsed record.
    void fontRecordAndQFont()
    {
        const CFontRecord record = CFontRecord::Parse("DejaVu Sans;700;1;-16;0");
        const QFont font = record.ToQFont();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.weight(), QFont::Bold);
        QVERIFY(font.italic());
        QCOMPARE(font.pixelSize(), 16);
        QVERIFY(CFontRecord::FromQFont(font) == record);
        // A positive height is a cell height: the characters come out smaller.
        const QFont cell = CFontRecord::Parse("DejaVu Sans;400;0;20;0").ToQFont();
        QVERIFY(cell.pixelSize() > 0 && cell.pixelSize() <= 20);
        QVERIFY(QFontMetrics(cell).height() <= 20);
    }

    // A mail port or security the program cannot use is read as the
    // default and is not written back; a usable one is kept as written.
    void mailConnectionValues_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("port") << QByteArray("SmtpPort") << QByteArray("587") << QByteArray("587");
        QTest::newRow("port 65535") << QByteArray("SmtpPort") << QByteArray("65535") << QByteArray("65535");
        QTest::newRow("port 0") << QByteArray("SmtpPort") << QByteArray("0") << QByteArray();
        QTest::newRow("port too large") << QByteArray("SmtpPort") << QByteArray("70000") << QByteArray();
        QTest::newRow("negative port") << QByteArray("SmtpPort") << QByteArray("-25") << QByteArray();
        // The port must be a number and nothing else. A trailing word rejects it, unlike the
        // ViewFont numbers, which keep a leading number.
        QTest::newRow("port with a word") << QByteArray("SmtpPort") << QByteArray("25 smtp") << QByteArray();
        QTest::newRow("security") << QByteArray("SmtpSecurity") << QByteArray("STARTTLS") << QByteArray("STARTTLS");
        // Security names are accepted whatever their letter case and are written back as given, so
        // "tls" stays in small letters.
        QTest::newRow("security, small letters") << QByteArray("SmtpSecurity") << QByteArray("tls") << QByteArray("tls");
        QTest::newRow("security none") << QByteArray("SmtpSecurity") << QByteArray("none") << QByteArray("none");
        QTest::newRow("unknown security") << QByteArray("SmtpSecurity") << QByteArray("SSLv2") << QByteArray();
    }
    // Load then Save, read the stored text of the key, and for the port load a second time and ask
    // MailConnection::Port.
    void mailConnectionValues()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, written);
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.ini"), "[Email]\n" + key + "=" + value + "\n");
        CSettings settings;
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        QVERIFY(settings.Save(QStringLiteral("QuolibracLite.ini")));
        char again[32];
        Profile::ReadString("Email", key.constData(), "?", again, sizeof again, QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(QByteArray(again), written);
        CSettings reread;
        reread.Load(QStringLiteral("QuolibracLite.ini"));
        // For a dropped port, written is empty, toUInt() gives 0, so Port must report 0 after the
        // reload.
        if (key == "SmtpPort")
            QCOMPARE(MailConnection::Port(reread), static_cast<unsigned short>(written.toUInt()));
    }

    // ResetPreferences empties the font and all four Email keys but keeps the last search,
    // Prefered and the default theme, as the saved bytes show.
    void resetKeepsThemeSearchAndFavourites()
    {
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.ini"),
                  "[General]\nLastSearch=blague\nViewFont=Arial;400;0;-12;0\nPrefered=1,2\n[Theme]\nDefaultTheme=Vert.ini\n"
                  "[Email]\nPseudo=Jo\nEmailSender=jo@example.org\nEmailLastRecipient=x@example.org\nSmtpServer=smtp.example.org\n");
        CSettings settings;
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        settings.ResetPreferences();
        settings.Save(QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(FileBytes(QStringLiteral("QuolibracLite.ini")),
                 QByteArray("[General]\nLastSearch=blague\nViewFont=\nPrefered=1,2\n[Theme]\nDefaultTheme=Vert.ini\n"
                            "[Email]\nPseudo=\nEmailSender=\nEmailLastRecipient=\nSmtpServer=\n"));
    }

    // Load finds the section and the key whatever their letter case, trims the blanks around key
    // and value, and drops the quotes, so the indented quoted line reads as old.
    void handWrittenFileKeepsItsLines()
    {
        TempWorkDir dir;
        const QByteArray hand = "; Mes réglages\n\n[Extra]\nMine=1\n\n[general]\n  lastsearch = \"old\"  \n; note\n";
        dir.Write(QStringLiteral("QuolibracLite.ini"), hand);
        CSettings settings;
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(QByteArray(settings.m_szLastSearch), QByteArray("old"));
        strcpy(settings.m_szLastSearch, "new");
        settings.Save(QStringLiteral("QuolibracLite.ini"));
        const QByteArray after = FileBytes(QStringLiteral("QuolibracLite.ini"));
        // Save rewrites the matched line in place under the existing lower-case header, in its own
        // spelling LastSearch=new. The comment, the blank lines and the [Extra] section ahead of
        // it stay as they were.
        QVERIFY(after.startsWith("; Mes réglages\n\n[Extra]\nMine=1\n\n[general]\nLastSearch=new\n"));
        QVERIFY(after.contains("; note\n"));
        // No second General section is added next to the lower-case one.
        QCOMPARE(after.count("[general]"), 1);
        QCOMPARE(after.count("[General]"), 0);
    }

    // Each field keeps what fits its buffer: 31 of the 40 characters for LastSearch and Pseudo,
    // and 4999 of the 6000 for Prefered.
    void longValuesAreCut()
    {
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.ini"),
                  "[General]\nLastSearch=" + QByteArray(40, 'a') + "\nPrefered=" + QByteArray(6000, '1')
                      + "\nViewFont=" + QByteArray(100, 'F') + ";400;0;-12;0\n[Email]\nPseudo=" + QByteArray(40, 'p') + "\n");
        CSettings settings;
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(QByteArray(settings.m_szLastSearch), QByteArray(31, 'a'));
        QCOMPARE(QByteArray(settings.m_szPseudo), QByteArray(31, 'p'));
        QCOMPARE(qstrlen(settings.m_szPrefered), 4999u);
        // The font value is cut to 63 characters before it is split: only
        // the face remains, cut to 31.
        QVERIFY(settings.m_pViewFont);
        QCOMPARE(QByteArray(settings.m_pViewFont->m_szFaceName), QByteArray(31, 'F'));
        QCOMPARE(settings.m_pViewFont->m_nWeight, 0);
    }

    // A missing file clears fields that were set before: Pseudo goes from "avant" to empty, so
    // Load starts from an empty record instead of keeping old values.
    void missingOrUnreadableFileIsEmpty()
    {
        TempWorkDir dir;
        CSettings settings;
        strcpy(settings.m_szPseudo, "avant");
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        QCOMPARE(QByteArray(settings.m_szPseudo), QByteArray());
        QVERIFY(!settings.m_pViewFont);
    }

    // The working folder holds the settings only when it holds the data
    // file too and can be written; else the configuration folder does (made
    // when missing). The choice that only reads makes nothing anywhere.
    void whereTheFileLives_data()
    {
        QTest::addColumn<bool>("dataFile");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("local");
        QTest::newRow("the program's own folder") << true << false << true;
        QTest::newRow("any other folder (the home folder)") << false << false << false;
        QTest::newRow("the program's folder, read-only") << true << true << false;
    }
    // LookupPath and ChoosePath must give the same answer. LookupPath runs first and the
    // configuration folder is checked right after it, so anything LookupPath created would be seen
    // before ChoosePath may create it.
    void whereTheFileLives()
    {
        QFETCH(bool, dataFile);
        QFETCH(bool, readOnly);
        QFETCH(bool, local);
        // The read-only row first needs DropFileAccessOverride to succeed; otherwise the test
        // stops here.
        if (readOnly)
            QVERIFY(DropFileAccessOverride());
        TempWorkDir config;
        // XDG_CONFIG_HOME points to a temporary folder, so the non-local path is known in advance
        // and the user's configuration folder is left alone.
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.Path().toLocal8Bit());
        TempWorkDir work;
        if (dataFile)
            work.Write(QStringLiteral("QuolibracLite.qlb"), "data");
        if (readOnly)
            QVERIFY(QFile::setPermissions(work.Path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString expected =
            local ? QStringLiteral("QuolibracLite.ini") : config.Path() + QStringLiteral("/QuolibracLite/QuolibracLite.ini");
        const QString lookedUp = SettingsFile::LookupPath();
        const bool madeByLookup = QDir(config.Path() + QStringLiteral("/QuolibracLite")).exists();
        const QString chosen = SettingsFile::ChoosePath();
        // QDir() is the current folder, here the work folder, as shown by the data file written
        // into work appearing in this list.
        const QStringList left = QDir().entryList(QDir::Files | QDir::Hidden);
        // Permissions and XDG_CONFIG_HOME are restored before any comparison. A failing QCOMPARE
        // returns at once, and without this the folder would stay unwritable for its cleanup and
        // the variable would stay changed.
        QVERIFY(QFile::setPermissions(work.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("XDG_CONFIG_HOME", previous);
        QCOMPARE(lookedUp, expected);
        QCOMPARE(chosen, expected);
        QVERIFY(!madeByLookup);
        // The configuration subfolder exists after ChoosePath exactly when the working folder was
        // not chosen.
        QCOMPARE(QDir(config.Path() + QStringLiteral("/QuolibracLite")).exists(), !local);
        // The probe left nothing.
        QCOMPARE(left, dataFile ? QStringList{QStringLiteral("QuolibracLite.qlb")} : QStringList());
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
