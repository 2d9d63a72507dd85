// Profile (INI) files: reading and writing by the rules users of such files
// expect, and writes that never lose the file.
#include "tests/base/TestBase.h"
#include "settings/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Reads one value of p.ini into a buffer of size bytes, with an empty fallback, and returns the
// text up to the first NUL. The buffer starts filled with 'x', so a result left without its
// terminator shows as trailing x characters.
QByteArray Read(const char* section, const char* key, int size = 260)
{
    QByteArray buffer(size, 'x');
    Profile::ReadString(section, key, "", buffer.data(), std::size_t(size), QStringLiteral("p.ini"));
    return QByteArray(buffer.constData());
}
} // namespace

class TestProfile : public QObject {
    Q_OBJECT
private slots:
    // One file holds most cases: a comment, names in any case, blanks, quotes, an empty value, an
    // equals sign inside a value, a second section, a section name with blanks and CR LF lines.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("value");
        const QByteArray file = "; settings\n"
                                "[General]\n"
                                "LastSearch=blague\n"
                                "  Spaced  =   with blanks   \n"
                                "Quoted=\"  in quotes  \"\n"
                                "Single='single'\n"
                                "Mismatched=\"half'\n"
                                "Empty=\n"
                                "Equals=a=b\n"
                                "\n"
                                "[Other]\n"
                                "LastSearch=other\n"
                                "[ general ]\n"
                                "Late=second section\n"
                                "[CRLF]\r\n"
                                "Key=value\r\n";
        QTest::newRow("plain") << file << QByteArray("General") << QByteArray("LastSearch") << 260 << QByteArray("blague");
        QTest::newRow("names in other cases") << file << QByteArray("general") << QByteArray("LASTSEARCH") << 260 << QByteArray("blague");
        // Blanks around both the key and the value are dropped.
        QTest::newRow("blanks around") << file << QByteArray("General") << QByteArray("Spaced") << 260 << QByteArray("with blanks");
        // Matching double or single quotes around a value are removed and the blanks inside them
        // kept. Quotes that do not match stay as part of the value.
        QTest::newRow("double quotes") << file << QByteArray("General") << QByteArray("Quoted") << 260 << QByteArray("  in quotes  ");
        QTest::newRow("single quotes") << file << QByteArray("General") << QByteArray("Single") << 260 << QByteArray("single");
        QTest::newRow("quotes that do not pair") << file << QByteArray("General") << QByteArray("Mismatched") << 260 << QByteArray("\"half'");
        QTest::newRow("empty value") << file << QByteArray("General") << QByteArray("Empty") << 260 << QByteArray("");
        QTest::newRow("equals in the value") << file << QByteArray("General") << QByteArray("Equals") << 260 << QByteArray("a=b");
        QTest::newRow("other section") << file << QByteArray("Other") << QByteArray("LastSearch") << 260 << QByteArray("other");
        QTest::newRow("missing key") << file << QByteArray("General") << QByteArray("Nope") << 260 << QByteArray("");
        QTest::newRow("missing section") << file << QByteArray("Email") << QByteArray("Pseudo") << 260 << QByteArray("");
        // A size of 4 leaves room for three characters and the NUL, so blague is cut to bla. The
        // next row does the same with 32 bytes and 31 characters.
        QTest::newRow("cut to the buffer") << file << QByteArray("General") << QByteArray("LastSearch") << 4 << QByteArray("bla");
        QTest::newRow("CRLF lines") << file << QByteArray("CRLF") << QByteArray("Key") << 260 << QByteArray("value");
        QTest::newRow("40 characters read as 31") << QByteArray("[Email]\nPseudo=" + QByteArray(40, 'p') + "\n")
                                                  << QByteArray("Email") << QByteArray("Pseudo") << 32 << QByteArray(31, 'p');
        // Every line end the platform's reader accepts.
        const QByteArray lines = "[General]\nA=1\n[Email]\nPseudo=Jo\n";
        const QByteArray lf = lines;
        // crlf turns each LF into CR LF, and cr turns each LF into a lone CR.
        const QByteArray crlf = QByteArray(lines).replace("\n", "\r\n");
        const QByteArray cr = QByteArray(lines).replace('\n', '\r');
        QTest::newRow("LF lines") << lf << QByteArray("Email") << QByteArray("Pseudo") << 260 << QByteArray("Jo");
        QTest::newRow("CR LF lines") << crlf << QByteArray("Email") << QByteArray("Pseudo") << 260 << QByteArray("Jo");
        QTest::newRow("CR lines") << cr << QByteArray("Email") << QByteArray("Pseudo") << 260 << QByteArray("Jo");
        QTest::newRow("CR lines, first section") << cr << QByteArray("General") << QByteArray("A") << 260 << QByteArray("1");
        // The lines end with CR, then CR LF, then LF, and C=3 has no end at all; each is still
        // read as its own line.
        QTest::newRow("mixed line ends") << QByteArray("[S]\rA=1\r\nB=2\nC=3") << QByteArray("S") << QByteArray("C")
                                         << 260 << QByteArray("3");
        // A lone CR closes [S], so A=t belongs to [T] and [S] has no A.
        QTest::newRow("CR alone ends the section line") << QByteArray("[S]\r[T]\rA=t\r") << QByteArray("S")
                                                        << QByteArray("A") << 260 << QByteArray("");
        // A key before the first section header belongs to no section.
        QTest::newRow("key before any section") << QByteArray("Key=loose\n[S]\n") << QByteArray("S")
                                                << QByteArray("Key") << 260 << QByteArray("");
    }
    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(int, size);
        QFETCH(QByteArray, value);
        TempWorkDir dir;
        dir.Write(QStringLiteral("p.ini"), file);
        QCOMPARE(Read(section.constData(), key.constData(), size), value);
    }

    // With no file, the fallback is copied into the buffer. The returned count, 3 for def, leaves
    // out the terminating NUL.
    void missingFileGivesTheFallback()
    {
        TempWorkDir dir;
        char buffer[16];
        QCOMPARE(Profile::ReadString("A", "B", "def", buffer, sizeof buffer, QStringLiteral("none.ini")), std::size_t(3));
        QCOMPARE(QByteArray(buffer), QByteArray("def"));
    }

    void writing_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file") << QByteArray() << QByteArray("General") << QByteArray("LastSearch")
                                  << QByteArray("abc") << QByteArray("[General]\nLastSearch=abc\n");
        // The key is matched without regard to case but written with the caller's spelling,
        // lastsearch. Every other line stays byte for byte, the comment and blank line included.
        QTest::newRow("replaced in place, other lines kept")
            << QByteArray("; mine\n[General]\nA=1\nLastSearch=old\nB=2\n\n[Zed]\nX=y\n")
            << QByteArray("general") << QByteArray("lastsearch") << QByteArray("new")
            << QByteArray("; mine\n[General]\nA=1\nlastsearch=new\nB=2\n\n[Zed]\nX=y\n");
        // A new key goes after its section's last key, before the blank line that separates it
        // from the next section.
        QTest::newRow("added at the end of its section")
            << QByteArray("[General]\nA=1\n\n[Email]\nPseudo=Jo\n") << QByteArray("General") << QByteArray("B")
            << QByteArray("2") << QByteArray("[General]\nA=1\nB=2\n\n[Email]\nPseudo=Jo\n");
        QTest::newRow("missing section appended")
            << QByteArray("[General]\nA=1\n# comment\n") << QByteArray("Email") << QByteArray("Pseudo")
            << QByteArray("Jo") << QByteArray("[General]\nA=1\n# comment\n[Email]\nPseudo=Jo\n");
        // A last line without a line end gets one before the new key is added.
        QTest::newRow("file without final newline")
            << QByteArray("[General]\nA=1") << QByteArray("General") << QByteArray("B") << QByteArray("2")
            << QByteArray("[General]\nA=1\nB=2\n");
        QTest::newRow("CRLF file keeps CRLF")
            << QByteArray("[General]\r\nA=1\r\n") << QByteArray("General") << QByteArray("A") << QByteArray("9")
            << QByteArray("[General]\r\nA=9\r\n");
        // A key replaced in place and a key added, for each line end: the
        // file keeps its own line end and gains no section.
        for (const char* eolText : {"\n", "\r\n", "\r"}) {
            const QByteArray eol(eolText);
            const QByteArray name = eol == "\n" ? "LF" : eol == "\r\n" ? "CR LF"
                                                                       : "CR";
            // Each file and its expected result are built from one LF text, so the three line ends
            // get rows of the same shape.
            const auto file = [&eol](QByteArray text) { return text.replace('\n', eol); };
            QTest::newRow(name + " file: key replaced in place")
                << file("; mine\n[General]\nA=1\nLastSearch=old\n[Email]\nPseudo=Jo\n") << QByteArray("General")
                << QByteArray("LastSearch") << QByteArray("new")
                << file("; mine\n[General]\nA=1\nLastSearch=new\n[Email]\nPseudo=Jo\n");
            QTest::newRow(name + " file: key added to its section")
                << file("[General]\nA=1\n[Email]\nPseudo=Jo\n") << QByteArray("Email") << QByteArray("SmtpServer")
                << QByteArray("smtp") << file("[General]\nA=1\n[Email]\nPseudo=Jo\nSmtpServer=smtp\n");
            QTest::newRow(name + " file without a final line end")
                << file("[General]\nA=1") << QByteArray("General") << QByteArray("B") << QByteArray("2")
                << file("[General]\nA=1\nB=2\n");
        }
        // The added line copies the CR LF of B=2 just before it. The CR after [General] and the LF
        // after A=1 are kept as they were.
        QTest::newRow("mixed file: each line keeps its end, a new one takes the end before it")
            << QByteArray("[General]\rA=1\nB=2\r\n") << QByteArray("General") << QByteArray("C") << QByteArray("3")
            << QByteArray("[General]\rA=1\nB=2\r\nC=3\r\n");
        // The appended section and its key take the LF that ends the file's last line.
        QTest::newRow("mixed file: a missing section takes the last line's end")
            << QByteArray("[General]\rA=1\n") << QByteArray("Email") << QByteArray("Pseudo") << QByteArray("Jo")
            << QByteArray("[General]\rA=1\n[Email]\nPseudo=Jo\n");
        // Found by fuzz_profile: the new key took the file's CR alone and stood
        // before an empty LF line; the two read back as one CR LF and the
        // empty line was gone.
        QTest::newRow("mixed file: a new key before an empty LF line")
            << QByteArray("; x\r[S]\nA=1\n\n[T]\nB=2\n") << QByteArray("S") << QByteArray("C") << QByteArray("3")
            << QByteArray("; x\r[S]\nA=1\nC=3\n\n[T]\nB=2\n");
        QTest::newRow("empty value") << QByteArray("[General]\nA=1\n") << QByteArray("General")
                                     << QByteArray("A") << QByteArray("") << QByteArray("[General]\nA=\n");
        // A line break in a value becomes a blank, so the value cannot open a section of its own.
        // The read-back in writing() expects the same replacement.
        QTest::newRow("line break in a value stays one line")
            << QByteArray("[General]\n") << QByteArray("General") << QByteArray("A")
            << QByteArray("x\n[Evil]\nB=1") << QByteArray("[General]\nA=x [Evil] B=1\n");
    }
    void writing()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, after);
        TempWorkDir dir;
        // An empty before leaves no file at all, so that row takes the path that creates the file.
        if (!before.isEmpty())
            dir.Write(QStringLiteral("p.ini"), before);
        QVERIFY(Profile::WriteString(section.constData(), key.constData(), value.constData(), QStringLiteral("p.ini")));
        // The whole file is compared byte for byte, not only the written value.
        QCOMPARE(FileBytes(QStringLiteral("p.ini")), after);
        // What was written reads back.
        QCOMPARE(Read(section.constData(), key.constData()), value.replace('\n', ' '));
        // No temporary file left behind.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.ini")});
    }

    // Each failed write must return false and leave the earlier bytes untouched.
    void failedWritesLeaveTheFileWhole()
    {
        QVERIFY(DropFileAccessOverride());
        TempWorkDir dir;
        const QByteArray original = "[General]\nLastSearch=keep\n";
        dir.Write(QStringLiteral("p.ini"), original);
        // A read-only folder: no temporary file can be made beside the file.
        QVERIFY(QFile::setPermissions(dir.Path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The folder is read-only here, so this write must fail.
        QVERIFY(!Profile::WriteString("General", "LastSearch", "lost", QStringLiteral("p.ini")));
        // Write access to the folder is given back before the next case, so that case fails only
        // because the file cannot be read.
        QVERIFY(QFile::setPermissions(dir.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QCOMPARE(FileBytes(QStringLiteral("p.ini")), original);

        // A file that is there but cannot be read is not replaced.
        QVERIFY(QFile::setPermissions(QStringLiteral("p.ini"), QFileDevice::WriteOwner));
        // The file is write-only now, so WriteString must refuse rather than replace contents it
        // could not read.
        QVERIFY(!Profile::WriteString("General", "Other", "x", QStringLiteral("p.ini")));
        // Read access is given back so the bytes can be compared.
        QVERIFY(QFile::setPermissions(QStringLiteral("p.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(FileBytes(QStringLiteral("p.ini")), original);

        // A folder that does not exist.
        QVERIFY(!Profile::WriteString("General", "A", "1", QStringLiteral("nowhere/p.ini")));
    }
};

// No GUI application is made, since these tests only read and write files.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
