// The system clipboard in four steps as the program uses it: open (with an
// owner), empty, hand over a block of Windows-1252 text or a picture, close.
//
// The steps go through one seam, so tests can make any of them fail and see
// the order they come in. On the real clipboard (QClipboard) the text is
// converted to Unicode at this boundary; opening fails while the clipboard is
// already open, and handing over fails when the clipboard does not then hold
// the text or a picture of that size (a desktop that refuses the program the
// clipboard).
#pragma once

#include "platform/Seam.h"

#include <memory>

class QImage;
class QWidget;

namespace Platform {

enum class ClipboardStep { Open,
                           Empty,
                           SetText,
                           Close,
                           SetImage };

struct ClipboardRequest {
    ClipboardStep step;
    QWidget* owner = nullptr;      // Open
    const char* text = nullptr;    // SetText: the block, zero-terminated Windows-1252
    const QImage* image = nullptr; // SetImage
};

using ClipboardSeam = Seam<bool(const ClipboardRequest&)>;
ClipboardSeam& Clipboard();

} // namespace Platform

// The steps, each answering whether it succeeded.
bool OpenClipboard(QWidget* owner);
bool EmptyClipboard();
// On success the block belongs to the clipboard layer, which keeps the block
// of the latest copy and releases the one before; on failure it stays with
// the caller.
bool SetClipboardData(std::unique_ptr<char[]>& block);
bool CloseClipboard();
// Hands a picture over (the clipboard keeps its own copy).
bool SetClipboardImage(const QImage& image);
