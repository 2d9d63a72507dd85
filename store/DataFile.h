// The joke data file as the packer writes it and the loader reads it: records
// of a 4-byte little-endian length followed by that many enciphered bytes of
// SQL. A record is deciphered into a buffer of kRecordBufferSize bytes, its
// last byte kept for the terminator.
#pragma once

#include <cstddef>

namespace DataFile {

constexpr const char* kFileName = "QuolibracLite.qlb";
constexpr std::size_t kRecordBufferSize = 20480;
constexpr std::size_t kMaxRecordBody = kRecordBufferSize - 1;

} // namespace DataFile
