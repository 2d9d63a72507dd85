// The view font's record on arbitrary text: read as the settings read it (cut
// to 63 characters, then split), written back and read again to the same
// record, and turned into a screen font without harm.
#include "FuzzSupport.h"

#include "base/Text.h"
#include "settings/FontRecord.h"

#include <QFont>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::ScratchFolder();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 1);
    static QGuiApplication app(*argc, *argv); // fonts need one
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char value[64]; // the settings' buffer for this key
    Text::SafeCopyN(value, sizeof value, reinterpret_cast<const char*>(data), size);
    const CFontRecord record = CFontRecord::Parse(value);
    FUZZ_CHECK(std::strlen(record.m_szFaceName) < sizeof record.m_szFaceName);

    char written[64];
    record.Format(written, sizeof written);
    if (record.m_szFaceName[0] == '\0') {
        // A record without a face is no font: it is written back empty, and
        // what is read from that is no font again, whatever the restarts.
        FUZZ_CHECK(written[0] == '\0');
        const CFontRecord again = CFontRecord::Parse(written);
        FUZZ_CHECK(again.m_szFaceName[0] == '\0');
    } else {
        // The longest record (31-character face, four numbers at their
        // widest) fits the settings' buffer, so nothing is lost on the way.
        char wide[256];
        std::snprintf(wide, sizeof wide, "%s;%d;%d;%d;%d", record.m_szFaceName, record.m_nWeight,
                      int(record.m_bItalic), record.m_nHeight, int(record.m_nCharSet));
        FUZZ_CHECK(std::strcmp(wide, written) == 0);
        FUZZ_CHECK(CFontRecord::Parse(written) == record);
    }

    const QFont font = record.ToQFont();
    FUZZ_CHECK(font.pixelSize() <= 1000);
    const CFontRecord back = CFontRecord::FromQFont(font);
    FUZZ_CHECK(std::strlen(back.m_szFaceName) < sizeof back.m_szFaceName);
    return 0;
}
