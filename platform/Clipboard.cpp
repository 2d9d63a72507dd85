/*
 * Sends each clipboard step through one seam whose real handler, RealStep, drives QClipboard. The
 * flag g_open records whether the clipboard is open, so Open fails while it is open, and Empty,
 * SetText, SetImage and Close fail unless Open came first. SetClipboardData hands over the
 * caller's block and moves it into a static holder only on success.
 */
#include "platform/Clipboard.h"

#include "base/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

// Shared by all steps; only Open sets it and only Close clears it.
bool g_open = false;

// The block of the latest copy, held once handed over.
std::unique_ptr<char[]>& HeldBlock()
{
    static std::unique_ptr<char[]> block;
    return block;
}

bool RealStep(const Platform::ClipboardRequest& request)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (request.step) {
    case Platform::ClipboardStep::Open:
        if (g_open || !clipboard)
            return false;
        g_open = true;
        return true;
    case Platform::ClipboardStep::Empty:
        if (!g_open)
            return false;
        clipboard->clear(QClipboard::Clipboard);
        return true;
    case Platform::ClipboardStep::SetText: {
        if (!g_open || !request.text)
            return false;
        const QString text = Text::FromCp1252(request.text);
        clipboard->setText(text, QClipboard::Clipboard);
        // Success means the clipboard reads back exactly the converted text, so a clipboard that
        // drops or changes it counts as a failure.
        return clipboard->text(QClipboard::Clipboard) == text;
    }
    case Platform::ClipboardStep::SetImage: {
        if (!g_open || !request.image || request.image->isNull())
            return false;
        clipboard->setImage(*request.image, QClipboard::Clipboard);
        // Only the size is compared, not the pixels.
        return clipboard->image(QClipboard::Clipboard).size() == request.image->size();
    }
    case Platform::ClipboardStep::Close:
        if (!g_open)
            return false;
        g_open = false;
        return true;
    }
    // Reached only for a step value outside the enumerators.
    return false;
}

} // namespace

namespace Platform {
ClipboardSeam& Clipboard()
{
    // Built on first use with RealStep as its handler; every wrapper below calls through it.
    static ClipboardSeam seam(RealStep);
    return seam;
}
} // namespace Platform

bool OpenClipboard(QWidget* owner)
{
    Platform::ClipboardRequest request{Platform::ClipboardStep::Open};
    request.owner = owner;
    return Platform::Clipboard()(request);
}

bool EmptyClipboard()
{
    return Platform::Clipboard()({Platform::ClipboardStep::Empty});
}

bool SetClipboardData(std::unique_ptr<char[]>& block)
{
    Platform::ClipboardRequest request{Platform::ClipboardStep::SetText};
    request.text = block.get();
    if (!Platform::Clipboard()(request))
        return false;
    // Because the move happens only after success, a failure leaves the block with the caller; the
    // assignment releases the previous copy's block.
    HeldBlock() = std::move(block);
    return true;
}

bool CloseClipboard()
{
    return Platform::Clipboard()({Platform::ClipboardStep::Close});
}

bool SetClipboardImage(const QImage& image)
{
    Platform::ClipboardRequest request{Platform::ClipboardStep::SetImage};
    request.image = &image;
    return Platform::Clipboard()(request);
}
