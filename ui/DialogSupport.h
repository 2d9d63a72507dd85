// What every dialog of the program shares: the dialog font, dialog units
// converted with that font's own metrics, controls placed from template
// coordinates, and radio groups read and written as positions.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>

class QAbstractButton;
class QButtonGroup;
class QDialog;
class QWidget;

namespace Dialog {

// The dialog font of the templates ("MS Sans Serif", 8 points), or the
// platform's closest sans-serif face where it is missing.
QFont TemplateFont();

// Converts dialog units to pixels the way Windows does: x * average character
// width / 4 and y * character height / 8, from the font's own metrics.
class Units {
public:
    explicit Units(const QFont& font);
    int X(int dlu) const;
    int Y(int dlu) const;
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};

// Places a control at template coordinates.
void Place(const Units& units, QWidget* control, int x, int y, int cx, int cy);

// Radio groups: an exclusive QButtonGroup whose button ids are the positions in
// template order. Reading gives the position of the checked button, -1 when
// none is checked; writing -1 unchecks them all.
int ReadRadioGroup(const QButtonGroup* group);
void WriteRadioGroup(QButtonGroup* group, int position);

// The frame every dialog of the program shares: its caption and id name, a
// title bar with a close box, the template font, and a fixed size given in
// dialog units. A secondary dialog is a modal dialog; the application's own
// window is a top-level window with a minimise box and its own task bar entry.
enum class Frame { SecondaryDialog, ApplicationWindow };
void SetupFrame(QDialog* dialog, const QString& caption, const char* idName, int cx, int cy,
                Frame frame = Frame::SecondaryDialog);

// A dialog's controls by id: each carries its id name as objectName.
struct ControlName {
    int id;
    const char* name;
};
QWidget* FindControl(const QWidget* dialog, int id, const ControlName* table, std::size_t count);
template <std::size_t N>
QWidget* FindControl(const QWidget* dialog, int id, const ControlName (&table)[N])
{
    return FindControl(dialog, id, table, N);
}

} // namespace Dialog

