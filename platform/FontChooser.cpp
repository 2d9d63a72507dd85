#include "platform/FontChooser.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

namespace Platform {

namespace {
bool RunFontDialog(QFont& font, QWidget* parent)
{
    const std::unique_ptr<QFontDialog> dialog = MakeFontDialog(font, parent);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    font = dialog->selectedFont();
    return true;
}
} // namespace

FontChooserSeam& FontChooser()
{
    static FontChooserSeam seam(RunFontDialog);
    return seam;
}

std::unique_ptr<QFontDialog> MakeFontDialog(const QFont& font, QWidget* parent)
{
    auto dialog = std::make_unique<QFontDialog>(parent);
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    dialog->setCurrentFont(font);
    for (QCheckBox* effect : dialog->findChildren<QCheckBox*>()) {
        effect->setChecked(false);
        effect->hide();
        if (auto* group = qobject_cast<QGroupBox*>(effect->parentWidget()))
            group->hide();
    }
    return dialog;
}

} // namespace Platform
