#include "ui/DialogSupport.h"

#include "ui/ButtonST.h"
#include "ui/ElidedLabel.h"
#include "ui/LinkStatic.h"
#include "ui/SortedListBox.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QButtonGroup>
#include <QDialog>
#include <QFontMetrics>
#include <QWidget>

namespace Dialog {

namespace {
int MulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    // Rounded to nearest, halves away from zero.
    return static_cast<int>((product >= 0 ? product + denominator / 2 : product - denominator / 2) / denominator);
}
} // namespace

QFont TemplateFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

Units::Units(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (width / 26 + 1) / 2;
    m_baseY = metrics.height();
    if (m_baseX < 1)
        m_baseX = 1;
    if (m_baseY < 1)
        m_baseY = 1;
}

int Units::X(int dlu) const { return MulDiv(dlu, m_baseX, 4); }
int Units::Y(int dlu) const { return MulDiv(dlu, m_baseY, 8); }

QRect Units::Rect(int x, int y, int cx, int cy) const
{
    // Edges are converted, not sizes, so controls that touch in the template
    // touch on screen without overlapping.
    return QRect(QPoint(X(x), Y(y)), QPoint(X(x + cx) - 1, Y(y + cy) - 1));
}

QSize Units::Size(int cx, int cy) const { return QSize(X(cx), Y(cy)); }

void Place(const Units& units, QWidget* control, int x, int y, int cx, int cy)
{
    control->setGeometry(units.Rect(x, y, cx, cy));
}

int ReadRadioGroup(const QButtonGroup* group)
{
    QAbstractButton* checked = group->checkedButton();
    return checked ? group->id(checked) : -1;
}

void WriteRadioGroup(QButtonGroup* group, int position)
{
    // An exclusive group never lets its checked button go by itself.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == position);
    group->setExclusive(exclusive);
}

void SetupFrame(QDialog* dialog, const QString& caption, const char* idName, int cx, int cy, Frame frame)
{
    dialog->setWindowTitle(caption);
    dialog->setObjectName(QString::fromLatin1(idName));
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    dialog->setFont(TemplateFont());
    const QSize size = Units(dialog->font()).Size(cx, cy);
    if (frame == Frame::ApplicationWindow) {
        dialog->setWindowFlags(Qt::Window | common | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        dialog->setModal(false);
        dialog->setSizeGripEnabled(false);
        dialog->resize(size);
    } else {
        dialog->setWindowFlags(Qt::Dialog | common);
        dialog->setModal(true);
        dialog->setFixedSize(size);
    }
}

namespace {

Qt::Alignment TextAlignment(unsigned style)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    if (style & Style::Center)
        alignment = Qt::AlignHCenter;
    else if (style & Style::Right)
        alignment = Qt::AlignRight;
    return alignment | ((style & Style::VCenter) ? Qt::AlignVCenter : Qt::AlignTop);
}

// A multi-line edit that leaves Enter to its dialog, as a template's
// multi-line edit does unless it asks for the key: the dialog then presses its
// default button. Ctrl+Enter breaks the line.
class MultiLineEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (event->modifiers() & Qt::ControlModifier) {
                insertPlainText(QStringLiteral("\n"));
                event->accept();
            } else {
                event->ignore(); // up to the dialog
            }
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

QWidget* MakeControl(QDialog* dialog, const ControlTemplate& control)
{
    const QString text = control.text ? QString::fromUtf8(control.text) : QString();
    switch (control.kind) {
    case Kind::Static: {
        auto* label = (control.style & Style::Elide) ? new CElidedLabel(text, dialog) : new QLabel(text, dialog);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(TextAlignment(control.style));
        label->setWordWrap(control.style & Style::WordWrap);
        return label;
    }
    case Kind::Icon:
        return new QLabel(dialog);
    case Kind::GroupBox:
        return new QGroupBox(text, dialog);
    case Kind::PushButton: {
        auto* button = new QPushButton(text, dialog);
        button->setDefault(control.style & Style::Default);
        return button;
    }
    case Kind::ModeButton: {
        auto* button = new QPushButton(text, dialog);
        button->setCheckable(true);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::Radio:
        return new QRadioButton(text, dialog);
    case Kind::Edit:
        // One line that scrolls sideways, with no length limit of its own:
        // the text is cut when it reaches its record.
        return new QLineEdit(text, dialog);
    case Kind::MultiLineEdit: {
        auto* edit = new MultiLineEdit(text, dialog);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        return edit;
    }
    case Kind::RichEdit: {
        auto* view = new QTextEdit(dialog);
        view->setAcceptRichText(false);
        view->setTabChangesFocus(true);
        return view;
    }
    case Kind::List:
        return new CSortedListBox(dialog);
    case Kind::Combo:
        return new CSortedComboBox(dialog);
    case Kind::IconButton: {
        auto* button = new CButtonST(dialog);
        button->setText(text);
        return button;
    }
    case Kind::Link:
        return new CLinkStatic(text, dialog);
    }
    return nullptr;
}

// A text of one line gets at least the room its text takes. Dialog units
// follow the font's average character width and height, but a given text
// does not grow exactly with them (hinting, the rounding of the units, the
// line spacing of some sizes): at some font sizes a text sized in units
// would lose its last pixels or the foot of its letters. The text grows
// away from the edge its alignment holds. Texts that wrap or shorten
// themselves, links (which fit themselves) and pictures keep their place.
QRect FitText(const QWidget* control, QRect rect, unsigned style)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->wordWrap() || qobject_cast<const CLinkStatic*>(label) || !label->pixmap().isNull())
        return rect;
    const QFontMetrics metrics(label->font());
    // A text set later is as high as any other line.
    const QString text = label->text().isEmpty() ? QStringLiteral("Ég") : label->text();
    const QSize needed = metrics.boundingRect(QRect(), int(Qt::AlignLeft | Qt::AlignTop), text).size();
    const QMargins frame = label->contentsMargins();
    const int height = needed.height() + frame.top() + frame.bottom();
    if (height > rect.height()) {
        const int more = height - rect.height();
        if (style & Style::VCenter)
            rect.adjust(0, -(more / 2), 0, more - more / 2);
        else
            rect.setHeight(height);
    }
    const int width = needed.width() + frame.left() + frame.right();
    if (!(style & Style::Elide) && !label->text().isEmpty() && width > rect.width()) {
        const int more = width - rect.width();
        if (style & Style::Right)
            rect.setLeft(rect.left() - more);
        else if (style & Style::Center)
            rect.adjust(-(more / 2), 0, more - more / 2, 0);
        else
            rect.setWidth(width);
    }
    return rect;
}

} // namespace

QList<QWidget*> CreateControls(QDialog* dialog, const ControlTemplate* table, std::size_t count)
{
    const Units units(dialog->font());
    QList<QWidget*> controls;
    for (std::size_t i = 0; i < count; ++i) {
        const ControlTemplate& control = table[i];
        QWidget* widget = MakeControl(dialog, control);
        if (control.name)
            widget->setObjectName(QString::fromLatin1(control.name));
        if (control.style & Style::Disabled)
            widget->setEnabled(false);
        if (control.style & Style::VScroll)
            if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget))
                scrolled->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        widget->setGeometry(FitText(widget, units.Rect(control.x, control.y, control.cx, control.cy), control.style));
        controls << widget;
    }
    return controls;
}

void ArrangeControls(QDialog* dialog, const ControlTemplate* table, std::size_t count, int cx, int cy)
{
    const Units units(dialog->font());
    const int dx = dialog->width() - units.X(cx);
    const int dy = dialog->height() - units.Y(cy);
    for (std::size_t i = 0; i < count; ++i) {
        const ControlTemplate& control = table[i];
        QWidget* widget = control.name ? FindControl(dialog, control.id, table, count) : nullptr;
        if (!widget)
            continue;
        QRect rect = units.Rect(control.x, control.y, control.cx, control.cy);
        if (control.style & Style::GrowX)
            rect.setRight(rect.right() + dx);
        else if (control.style & Style::AnchorRight)
            rect.translate(dx, 0);
        if (control.style & Style::GrowY)
            rect.setBottom(rect.bottom() + dy);
        else if (control.style & Style::AnchorBottom)
            rect.translate(0, dy);
        widget->setGeometry(FitText(widget, rect, control.style));
    }
}

QWidget* FindControl(const QWidget* dialog, int id, const ControlTemplate* table, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].name && table[i].id == id)
            return dialog->findChild<QWidget*>(QString::fromLatin1(table[i].name), Qt::FindDirectChildrenOnly);
    return nullptr;
}

} // namespace Dialog
