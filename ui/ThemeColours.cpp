#include "ui/ThemeColours.h"

#include "themes/Theme.h"
#include "ui/ButtonST.h"
#include "ui/LinkStatic.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace ThemeColours {

namespace {

QColor Blend(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

bool IsSeeThrough(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QRadioButton*>(control)
        || qobject_cast<const QCheckBox*>(control) || qobject_cast<const QGroupBox*>(control)
        || qobject_cast<const CButtonST*>(control);
}

// The shade of a text that is not the text itself (a placeholder, a disabled
// text): half-way to its background, pushed back until it reads.
QColor Faded(const QColor& text, const QColor& background, double ratio)
{
    return Theme::WithContrast(Blend(text, background), background, ratio);
}

// Desktop-drawn controls (push buttons, closed drop-down boxes) keep their
// look; only their disabled caption is made to read on their face.
QPalette ReadableDisabledButton(QPalette colours, double ratio)
{
    const QColor face = colours.color(QPalette::Disabled, QPalette::Button);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText,
                     Theme::WithContrast(colours.color(QPalette::Disabled, QPalette::ButtonText), face, ratio));
    return colours;
}

} // namespace

QColor OutsideColour(const CTheme& theme)
{
    if (!theme.m_bBackgroundGiven)
        return QPalette().color(QPalette::Window);
    // Frames are drawn a shade darker than this colour: on a dark background
    // they take a lighter one, or a field would have no visible edge.
    const QColor average = Theme::AverageColour(theme.m_brBackground);
    if (Theme::RelativeLuminance(average) >= 0.18)
        return average;
    const QColor white(255, 255, 255);
    return QColor((average.red() * 55 + white.red() * 45) / 100, (average.green() * 55 + white.green() * 45) / 100,
                  (average.blue() * 55 + white.blue() * 45) / 100);
}

void SetField(QWidget* control, const QBrush& brush, bool given, const CTheme& theme)
{
    QPalette colours;
    colours.setBrush(QPalette::Base, brush);
    const QColor base = Theme::AverageColour(brush);
    const QColor text = given ? Theme::ReadableTextOn(base) : colours.color(QPalette::Active, QPalette::Text);
    if (given) {
        colours.setColor(QPalette::Active, QPalette::Text, text);
        colours.setColor(QPalette::Inactive, QPalette::Text, text);
    }
    // The disabled text and the placeholder (an empty field's hint) are a
    // paler shade of the text, never so pale that they stop reading.
    const QColor faded = Faded(text, base, theme.ContrastTarget());
    colours.setColor(QPalette::Disabled, QPalette::Text, faded);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::PlaceholderText, faded);
    // Frames and scroll bars take a plain colour, never the picture.
    colours.setColor(QPalette::Window, OutsideColour(theme));
    control->setPalette(colours);
}

void SetTextColour(QWidget* control, const QColor& text, const QColor& background, double ratio)
{
    // Only these roles are the control's own; the rest follows the dialog.
    QPalette colours;
    // Texts draw in WindowText, icon buttons their captions in ButtonText.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        colours.setColor(QPalette::Active, role, text);
        colours.setColor(QPalette::Inactive, role, text);
        colours.setColor(QPalette::Disabled, role, Faded(text, background, ratio));
    }
    control->setPalette(colours);
}

void SetLinkColours(CLinkStatic* link, const QColor& background, double ratio)
{
    link->m_crUnvisited = Theme::WithContrast(QColor(CLinkStatic::kUnvisited), background, ratio);
    link->m_crVisited = Theme::WithContrast(QColor(CLinkStatic::kVisited), background, ratio);
    link->m_crHover = Theme::WithContrast(QColor(CLinkStatic::kHover), background, ratio);
    link->update();
}

void Apply(QWidget* dialog, const CTheme* theme)
{
    const QList<QWidget*> controls = dialog->findChildren<QWidget*>();
    if (!theme) {
        dialog->setPalette(QPalette());
        dialog->setAutoFillBackground(false);
        for (QWidget* control : controls) {
            control->setPalette(QPalette());
            // A link paints the button face behind itself.
            if (auto* link = qobject_cast<CLinkStatic*>(control))
                SetLinkColours(link, QPalette().color(QPalette::Button), Theme::kReadableRatio);
        }
        return;
    }

    QPalette face;
    face.setBrush(QPalette::Window, theme->m_brBackground);
    dialog->setPalette(face);
    dialog->setAutoFillBackground(true);

    // What the background looks like from afar: what texts on it contrast
    // with, and the plain colour for frames where a picture would not do.
    const QColor average = Theme::AverageColour(theme->m_brBackground);
    const QColor outside = OutsideColour(*theme);
    const QColor text = Theme::ReadableTextOn(average);
    const double ratio = theme->ContrastTarget();

    for (QWidget* control : controls) {
        if (auto* link = qobject_cast<CLinkStatic*>(control)) {
            // Links keep their own colours, made to read on the background
            // they show through to.
            control->setPalette(QPalette());
            SetLinkColours(link, average, ratio);
        } else if (IsSeeThrough(control)) {
            control->setAutoFillBackground(false);
            if (theme->m_bBackgroundGiven)
                SetTextColour(control, text, average, ratio);
            else
                control->setPalette(QPalette());
        } else if (qobject_cast<QLineEdit*>(control)) {
            SetField(control, theme->m_brEdit, theme->m_bEditGiven, *theme);
        } else if (qobject_cast<QAbstractItemView*>(control)) {
            SetField(control, theme->m_brListBox, theme->m_bListBoxGiven, *theme);
        } else if (qobject_cast<QComboBox*>(control)) {
            // The closed box is drawn as a button; its list is found on its own.
            control->setPalette(ReadableDisabledButton(QPalette(), ratio));
        } else if (qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
            // A text field of several lines is an edit field too (the main
            // window gives its joke view a colour of its own afterwards).
            SetField(control, theme->m_brEdit, theme->m_bEditGiven, *theme);
        } else if (control->parentWidget() == dialog) {
            // Push buttons and the like: the desktop's look, on a plain colour.
            QPalette plain;
            plain.setColor(QPalette::Window, outside);
            control->setPalette(ReadableDisabledButton(plain, ratio));
        }
    }
}

} // namespace ThemeColours
