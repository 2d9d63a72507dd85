// The data-file loader on arbitrary bytes, with a fixed key.
//
// An input whose first byte is 'F' is a list of SQL texts separated by zero
// bytes: the harness frames and enciphers each one as the packer would, so
// the fuzzer reaches well-framed records; any other input is the file's bytes
// as they stand (records cut short, lengths out of range, noise).
#include "FuzzSupport.h"

#include "base/Rc4.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
constexpr const char* kKey = "FuzzKeyFuzzKeyFuzzKeyFuzzKey0123"; // 32 characters, as a build's

std::vector<unsigned char> Framed(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> image;
    size_t begin = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0)
            continue;
        const uint32_t length = uint32_t(i - begin);
        for (int b = 0; b < 4; ++b)
            image.push_back(static_cast<unsigned char>(length >> (8 * b)));
        std::vector<unsigned char> body(data + begin, data + i);
        Rc4Crypt(body.data(), int(body.size()), kKey);
        image.insert(image.end(), body.begin(), body.end());
        begin = i + 1;
    }
    return image;
}

// The statements of a data file run on an in-memory database; keep the
// fuzzer from reaching outside it (ATTACH, VACUUM INTO) or from running
// for ever (recursive queries), which would only test the engine.
int Authorize(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}
int Progress(void* counter)
{
    return ++*static_cast<int*>(counter) > 2000;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::ScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> image = size > 0 && data[0] == 'F' ? Framed(data + 1, size - 1)
                                                                  : std::vector<unsigned char>(data, data + size);
    const Fuzz::InScratchFolder here;
    std::FILE* file = std::fopen(CJokeStore::kDataFileName, "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(image.data(), 1, image.size(), file) == image.size());
    std::fclose(file);

    Fuzz::Store store;
    store.m_pszDataKey = kKey;
    store.OpenDatabase();
    FUZZ_CHECK(store.m_db != nullptr);
    int steps = 0;
    sqlite3_set_authorizer(store.m_db, Authorize, nullptr);
    sqlite3_limit(store.m_db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(store.m_db, SQLITE_LIMIT_LENGTH, 1 << 20);
    sqlite3_progress_handler(store.m_db, 1000, Progress, &steps);
    store.LoadJokeFile();
    // The statement buffer stays terminated whatever the file held.
    FUZZ_CHECK(store.m_szSql[CJokeStore::kSqlSize - 1] == '\0');
    store.CloseDatabase();
    return 0;
}
