#include "platform/FontChooser.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>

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
    // The sample takes its height from the rows of the effects box; with that
    // box hidden it would be an empty strip. It keeps room for a line of the
    // chosen font, whatever its size.
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
        if (group->isHidden() || !group->findChildren<QCheckBox*>().isEmpty())
            continue;
        QLineEdit* sample = group->findChild<QLineEdit*>();
        if (!sample)
            continue;
        auto fit = [sample](const QFont& shown) {
            sample->setMinimumHeight(std::max(QFontMetrics(shown).height() + 12, 48));
        };
        fit(dialog->currentFont());
        QObject::connect(dialog.get(), &QFontDialog::currentFontChanged, sample, fit);
    }
    return dialog;
}

} // namespace Platform
