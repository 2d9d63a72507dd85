// Picture loading on arbitrary bytes: the file a theme's DlgBkImage names,
// whatever it holds (PNG, JPEG, BMP, GIF, SVG, ... told by the content).
//
// What must hold: a picture either loads with a sane, non-empty size (within
// what the image reader agrees to allocate) or is refused cleanly as a null
// image; loading it again gives the same picture; its average colour, which
// the windows use to pick a readable text colour, is a valid colour.
#include "FuzzSupport.h"

#include "themes/Theme.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace {
constexpr const char* kFile = "picture"; // no extension: the content decides
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::ScratchFolder();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "qt.*=false", 1);
    static QGuiApplication app(*argc, *argv); // the image plug-ins need one
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::InScratchFolder here;
    std::FILE* file = std::fopen(kFile, "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
    std::fclose(file);

    const QImage picture = CTheme::LoadPicture(QString::fromLatin1(kFile));
    if (picture.isNull()) {
        FUZZ_CHECK(picture.width() == 0 && picture.height() == 0);
        FUZZ_CHECK(!Theme::AverageColour(picture).isValid());
        return 0;
    }
    FUZZ_CHECK(picture.width() > 0 && picture.height() > 0);
    // Within the reader's allocation limit (in megabytes), at 4 bytes a pixel.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    FUZZ_CHECK(limit <= 0 || qint64(picture.width()) * picture.height() * 4 <= limit);
    FUZZ_CHECK(picture.sizeInBytes() > 0);
    FUZZ_CHECK(CTheme::LoadPicture(QString::fromLatin1(kFile)) == picture);
    FUZZ_CHECK(Theme::AverageColour(picture).isValid());
    return 0;
}
