// Saving the joke's picture card without any window: the path the save
// dialog is offered, and the file written whole or not at all.
#include "tests/base/TestBase.h"

#include "share/JokeCard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

// A small picture whose pixels all differ, so that a picture read back is
// told from another.
QImage Picture()
{
    // Channels stay in range: x up to 6 gives 180, and y up to 4 gives 200.
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 30, y * 50, 200));
    return image;
}

} // namespace

class TestJokeCard : public QObject {
    Q_OBJECT
private slots:
    // The pictures folder is used only when it exists; otherwise the home folder is used. The
    // title becomes the file name, with separators turned into blanks, and an empty title becomes
    // blague.png.
    void suggestedPath_data()
    {
        QTest::addColumn<QString>("pictures"); // under the working folder; "" for none
        QTest::addColumn<bool>("picturesExists");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected"); // under the working folder
        const QString title = QStringLiteral("L’œuf et la poule");
        QTest::newRow("pictures folder") << "Images" << true << title << "Images/L’œuf et la poule.png";
        QTest::newRow("pictures folder missing: home") << "Images" << false << title << "maison/L’œuf et la poule.png";
        QTest::newRow("no pictures folder: home") << "" << false << title << "maison/L’œuf et la poule.png";
        // The title never leads out of the folder.
        QTest::newRow("title climbing folders") << "Images" << true << "../../etc/passwd"
                                                << "Images/etc passwd.png";
        QTest::newRow("title with a separator") << "" << false << "a/b\\c"
                                                << "maison/a b c.png";
        QTest::newRow("empty title") << "Images" << true << ""
                                     << "Images/blague.png";
    }
    // A home folder always exists, and the pictures folder is created only for rows that say so,
    // so the fallback is tested against a real home.
    void suggestedPath()
    {
        QFETCH(QString, pictures);
        QFETCH(bool, picturesExists);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        TempWorkDir dir;
        const QString home = dir.Path() + QStringLiteral("/maison");
        QVERIFY(QDir().mkpath(home));
        const QString picturesPath = pictures.isEmpty() ? QString() : dir.Path() + QLatin1Char('/') + pictures;
        if (picturesExists)
            QVERIFY(QDir().mkpath(picturesPath));
        const QString path = Share::SuggestedCardPath(picturesPath, home, title);
        QCOMPARE(path, dir.Path() + QLatin1Char('/') + expected);
        // absolutePath resolves any "..", so this confirms the file's parent really is the
        // expected folder.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(dir.Path() + QLatin1Char('/') + expected).absolutePath());
    }

    void saveWritesWholePng()
    {
        TempWorkDir dir;
        const QString path = dir.Path() + QStringLiteral("/carte.png");
        // The sentinel checks that a successful save leaves the failure text untouched.
        QString failure = QStringLiteral("unchanged");
        QVERIFY(Share::SaveJokeCard(Picture(), path, failure));
        QCOMPARE(failure, QStringLiteral("unchanged"));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        // The picture must come back as PNG and equal pixel for pixel, so the encoding loses
        // nothing.
        QCOMPARE(reader.read().convertToFormat(QImage::Format_ARGB32), Picture());
        // Saved again over it: replaced, with nothing left beside it.
        QImage other = Picture().mirrored(true, false);
        QVERIFY(Share::SaveJokeCard(other, path, failure));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), other);
        // After the second save only carte.png remains, so no temporary or backup file is left
        // beside it.
        QCOMPARE(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("carte.png")});
    }

    void saveFailures_data()
    {
        QTest::addColumn<QString>("name");     // under the working folder
        QTest::addColumn<bool>("nullPicture"); // a picture that cannot be encoded
        QTest::newRow("folder missing") << "absent/carte.png" << false;
        QTest::newRow("a folder of that name") << "dossier.png" << false;
        QTest::newRow("picture not written: the old file stays") << "ancienne.png" << true;
    }
    // Every failure must return false, name the path in its message, and leave the folder and any
    // old file exactly as before.
    void saveFailures()
    {
        QFETCH(QString, name);
        QFETCH(bool, nullPicture);
        TempWorkDir dir;
        // A folder called dossier.png makes the target of the second row a folder rather than a
        // file.
        QVERIFY(QDir().mkpath(dir.Path() + QStringLiteral("/dossier.png")));
        dir.Write(QStringLiteral("ancienne.png"), "previous bytes");
        // The listing is taken before the save so any stray file created by a failed save would
        // show up.
        const QStringList before = QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QString path = dir.Path() + QLatin1Char('/') + name;
        const QByteArray old = FileBytes(path);

        QString failure;
        // A null QImage cannot be encoded, so the third row fails only at the writing stage, over
        // an existing file.
        QVERIFY(!Share::SaveJokeCard(nullPicture ? QImage() : Picture(), path, failure));
        // The message names the file.
        QVERIFY2(failure.startsWith(QStringLiteral("L'image n'a pas pu être enregistrée dans <") + path + QStringLiteral(">.\n")),
                 qPrintable(failure));
        // Nothing written, nothing half-written left behind.
        QCOMPARE(FileBytes(path), old);
        QCOMPARE(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        // The folder that stood in the file's place must still be a folder, not replaced by the
        // save.
        QVERIFY(QFileInfo(dir.Path() + QStringLiteral("/dossier.png")).isDir());
    }
};

QTEST_GUILESS_MAIN(TestJokeCard)
#include "tst_jokecard.moc"
