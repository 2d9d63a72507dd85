#include "platform/SaveDialog.h"

#include <QFileDialog>

namespace Platform {

namespace {
QString RunSaveDialog(const SaveRequest& request)
{
    QFileDialog dialog(request.parent, request.caption, request.suggested, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without the filter's extension gets it, and the dialog
    // asks before replacing the file so named.
    const int star = request.filter.indexOf(QLatin1String("(*."));
    if (star >= 0)
        dialog.setDefaultSuffix(request.filter.mid(star + 3).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0));
    dialog.selectFile(request.suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

SaveDialogSeam& SaveDialog()
{
    static SaveDialogSeam seam(RunSaveDialog);
    return seam;
}

} // namespace Platform
