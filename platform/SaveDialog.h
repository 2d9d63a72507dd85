// Choosing where to save a file: the platform's save dialog, behind a seam so
// that tests answer it without a window.
#pragma once

#include "platform/Seam.h"

#include <QString>

class QWidget;

namespace Platform {

struct SaveRequest {
    QWidget* parent = nullptr;
    QString caption;
    QString suggested; // a full path: folder and file name offered
    QString filter;    // e.g. "Images PNG (*.png)"
};

// The path the user chose, or an empty text when cancelled. The dialog adds
// the filter's extension to a name typed without one, and asks before
// replacing a file.
using SaveDialogSeam = Seam<QString(const SaveRequest&)>;
SaveDialogSeam& SaveDialog();

} // namespace Platform
