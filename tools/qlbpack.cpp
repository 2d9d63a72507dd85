// qlbpack: packs the readable SQL of the joke collection (UTF-8) into the
// enciphered data file QuolibracLite.qlb.
//
//   qlbpack --key-file FILE SOURCE.sql OUTPUT.qlb
//   qlbpack --key-file FILE --unpack INPUT.qlb      (prints the SQL, Windows-1252)
#include "store/Packer.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

namespace {
int Usage()
{
    std::fprintf(stderr, "usage: qlbpack --key-file FILE SOURCE.sql OUTPUT.qlb\n"
                         "       qlbpack --key-file FILE --unpack INPUT.qlb\n");
    return 2;
}

bool ReadAll(const char* path, QByteArray& bytes)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qlbpack: cannot read %s\n", path);
        return false;
    }
    bytes = file.readAll();
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || std::strcmp(argv[1], "--key-file") != 0)
        return Usage();
    QByteArray key;
    if (!ReadAll(argv[2], key))
        return 1;
    // The key is the file's bytes; a final line break is not part of it
    // (blanks are: a key may begin or end with one).
    if (key.endsWith('\n'))
        key.chop(key.endsWith("\r\n") ? 2 : 1);
    if (key.size() != 32) {
        std::fprintf(stderr, "qlbpack: the key must be 32 characters, not %d\n", int(key.size()));
        return 1;
    }

    if (std::strcmp(argv[3], "--unpack") == 0) {
        if (argc != 5)
            return Usage();
        QByteArray image;
        if (!ReadAll(argv[4], image))
            return 1;
        std::vector<QByteArray> records;
        if (!Packer::Unpack(image, key, records)) {
            std::fprintf(stderr, "qlbpack: %s is not made of whole records\n", argv[4]);
            return 1;
        }
        for (const QByteArray& record : records)
            std::fwrite(record.constData(), 1, record.size(), stdout);
        return 0;
    }

    if (argc != 5)
        return Usage();
    QByteArray source;
    if (!ReadAll(argv[3], source))
        return 1;
    QByteArray image;
    Packer::Error error;
    if (!Packer::Pack(source, key, image, error)) {
        std::fprintf(stderr, "%s:%d: error: %s\n", argv[3], error.line, qPrintable(error.message));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit()) {
        std::fprintf(stderr, "qlbpack: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
