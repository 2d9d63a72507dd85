// Packing the readable SQL of the joke collection into the enciphered data
// file, and reading such a file back. Used by the qlbpack tool, the tests and
// the benchmarks; the program itself only reads (store/JokeStore).
#pragma once

#include "store/DataFile.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace Packer {

// The longest record the loader takes.
constexpr int kMaxRecord = int(DataFile::kMaxRecordBody);

struct Error {
    int line = 0; // 1-based line of the source, 0 when none applies
    QString message;
};

// UTF-8 source to Windows-1252; a character the code page cannot hold is an
// error naming its line.
bool ToCodePage(const QByteArray& utf8, QByteArray& out, Error& error);

// Cuts SQL text into complete statements, each with the blanks and comments
// before it, in order; their concatenation is the input. Trailing blanks and
// comments after the last statement are dropped; an unfinished statement at
// the end is an error.
bool SplitStatements(const QByteArray& sql, std::vector<QByteArray>& statements, Error& error);

// Groups statements into records of at most maxRecord bytes, in order; a
// statement longer than that alone is an error naming its first line.
bool GroupRecords(const std::vector<QByteArray>& statements, std::vector<QByteArray>& records,
                  Error& error, int maxRecord = kMaxRecord);

// The file image: each record enciphered from the keystream's start, after its
// length as 4 bytes little-endian.
QByteArray Encode(const std::vector<QByteArray>& records, const QByteArray& key);

// Source (UTF-8) to file image in one step.
bool Pack(const QByteArray& utf8Source, const QByteArray& key, QByteArray& image, Error& error,
          int maxRecord = kMaxRecord);

// Reads a file image back into deciphered records; false when it does not
// consist of whole records.
bool Unpack(const QByteArray& image, const QByteArray& key, std::vector<QByteArray>& records);

} // namespace Packer
