/*
 * Checks Rc4Crypt, which enciphers a buffer in place under a NUL-terminated key and returns how
 * many bytes it processed. The vector rows compare exact output, then a second call with the same
 * key must restore the plain text. The other cases check that the keystream restarts on every
 * call, that a zero or negative length or an empty key returns 0 and leaves the buffer as it was,
 * and that only the first length bytes change.
 */
#include "base/Rc4.h"

#include <QTest>

class TestCipher : public QObject {
    Q_OBJECT
private slots:
    void knownStreams_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // Published RC4 test vectors.
        QTest::newRow("Key") << QByteArray("Key") << QByteArray("Plaintext")
                             << QByteArray::fromHex("BBF316E8D940AF0AD3");
        QTest::newRow("Wiki") << QByteArray("Wiki") << QByteArray("pedia")
                              << QByteArray::fromHex("1021BF0420");
        QTest::newRow("Secret") << QByteArray("Secret") << QByteArray("Attack at dawn")
                                << QByteArray::fromHex("45A01F645FC35B383552544B9BF5");
    }
    void knownStreams()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        QByteArray buffer = plain;
        // The returned count equals the length passed, 9 for "Plaintext".
        QCOMPARE(Rc4Crypt(buffer.data(), int(buffer.size()), key.constData()), int(plain.size()));
        QCOMPARE(buffer, cipher);
        // The same operation deciphers.
        QCOMPARE(Rc4Crypt(buffer.data(), int(buffer.size()), key.constData()), int(plain.size()));
        QCOMPARE(buffer, plain);
    }

    // Two separate buffers with the same content and key must come out identical; a keystream
    // carried over from the first call would make the second differ.
    void everyCallStartsTheKeystreamOver()
    {
        const char* key = "0123456789abcdef0123456789ABCDEF";
        QByteArray first("INSERT INTO t VALUES (1);");
        QByteArray second = first;
        Rc4Crypt(first.data(), int(first.size()), key);
        Rc4Crypt(second.data(), int(second.size()), key);
        QCOMPARE(first, second);
    }

    void nothingToDo_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("length 0") << 0 << QByteArray("k");
        QTest::newRow("negative length") << -5 << QByteArray("k");
        QTest::newRow("empty key") << 4 << QByteArray("");
    }
    void nothingToDo()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, key);
        // The buffer holds 4 bytes, so the empty-key row with length 4 shows that the empty key
        // alone keeps every byte unchanged.
        QByteArray buffer("abcd");
        QCOMPARE(Rc4Crypt(buffer.data(), length, key.constData()), 0);
        QCOMPARE(buffer, QByteArray("abcd"));
    }

    void onlyTheGivenLengthChanges()
    {
        QByteArray buffer("abcdefgh");
        // Only 3 of the 8 bytes are given, so the remaining 5 must stay exactly as written.
        Rc4Crypt(buffer.data(), 3, "Key");
        QVERIFY(buffer.left(3) != QByteArray("abc"));
        QCOMPARE(buffer.mid(3), QByteArray("defgh"));
    }
};

QTEST_APPLESS_MAIN(TestCipher)
#include "tst_cipher.moc"
