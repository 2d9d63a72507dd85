// Choosing a font: the platform's font dialog as the program shows it, behind
// a seam so that tests answer it without a window.
#pragma once

#include "platform/Seam.h"

#include <QFont>
#include <memory>

class QFontDialog;
class QWidget;

namespace Platform {

// Starts from `font` and, when the user confirms, answers true with the chosen
// font in `font`; false leaves it alone.
using FontChooserSeam = Seam<bool(QFont& font, QWidget* parent)>;
FontChooserSeam& FontChooser();

// Qt's own font dialog (never the desktop's), without underline or strike-out
// choices, which the settings cannot keep. Run it with exec(); selectedFont()
// is the user's choice.
std::unique_ptr<QFontDialog> MakeFontDialog(const QFont& font, QWidget* parent);

} // namespace Platform
