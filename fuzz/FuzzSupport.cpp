#include "FuzzSupport.h"

#include <filesystem>
#include <unistd.h>

namespace Fuzz {

namespace {
char g_folder[4096];
char g_previous[4096];

void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}
} // namespace

const char* ScratchFolder()
{
    if (g_folder[0] == '\0') {
        // A memory file system when there is one: the profile writer syncs
        // each file it writes, and a disk would set the pace of the run.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
        const std::string pattern = (base / "ql-fuzz-XXXXXX").string();
        FUZZ_CHECK(pattern.size() < sizeof g_folder);
        std::memcpy(g_folder, pattern.c_str(), pattern.size() + 1);
        if (!mkdtemp(g_folder)) {
            std::perror("scratch folder");
            std::abort();
        }
        std::atexit(RemoveFolder);
    }
    return g_folder;
}

std::string ScratchPath(const char* name)
{
    return std::string(ScratchFolder()) + '/' + name;
}

InScratchFolder::InScratchFolder()
{
    FUZZ_CHECK(getcwd(g_previous, sizeof g_previous) != nullptr);
    FUZZ_CHECK(chdir(ScratchFolder()) == 0);
}

InScratchFolder::~InScratchFolder()
{
    FUZZ_CHECK(chdir(g_previous) == 0);
}

} // namespace Fuzz
