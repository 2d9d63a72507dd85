// Icon push button of the main window.
#pragma once

#include <QToolButton>

class CButtonST : public QToolButton {
    Q_OBJECT
public:
    explicit CButtonST(QWidget* parent = nullptr);
};
