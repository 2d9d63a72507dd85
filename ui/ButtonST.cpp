#include "ui/ButtonST.h"

CButtonST::CButtonST(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
}
