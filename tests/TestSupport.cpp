#include "TestSupport.h"

#include "BuildConfig.h"
#include "tools/Packer.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sqlite3.h>

BoxRecorder::BoxRecorder(BoxAnswer answer)
    : answer(answer)
{
    m_previous = SetBoxAnswerer([this](const BoxRequest& request) {
        boxes.push_back(request);
        return this->answer;
    });
}

BoxRecorder::~BoxRecorder()
{
    SetBoxAnswerer(m_previous);
}

int BoxRecorder::Count(const QString& caption) const
{
    int n = 0;
    for (const BoxRequest& box : boxes)
        if (box.caption == caption)
            ++n;
    return n;
}

QStringList BoxRecorder::Captions() const
{
    QStringList captions;
    for (const BoxRequest& box : boxes)
        captions << box.caption;
    return captions;
}

TempWorkDir::TempWorkDir()
    : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        qFatal("cannot enter a temporary working folder");
}

TempWorkDir::~TempWorkDir()
{
    QDir::setCurrent(m_previous);
}

void TempWorkDir::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(QDir(m_dir.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

bool MemoryStore::Run(const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
        qWarning("fixture SQL failed: %s", error ? error : "?");
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

QByteArray MemoryStore::Scalar(const char* sql)
{
    QByteArray value;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? QByteArray(text) : QByteArray();
    }
    sqlite3_finalize(statement);
    return value;
}

QByteArray DataFileImage(const std::vector<QByteArray>& records)
{
    return Packer::Encode(records, QByteArray(QL_DATA_KEY));
}

QByteArray LengthHeader(quint32 length)
{
    QByteArray header(4, '\0');
    for (int i = 0; i < 4; ++i)
        header[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return header;
}
