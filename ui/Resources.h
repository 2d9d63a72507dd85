// The program's resources by id: icons drawn from our SVG pictures at their
// own size, and the string table.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Resources {

// Native size of an icon resource (16 x 16 or 48 x 48); empty for an unknown id.
QSize IconSize(int id);
// The icon rendered at `size` (its native size when empty), for the screen's
// scale; a null pixmap for an unknown id.
QPixmap IconPixmap(int id, QSize size = QSize(), qreal devicePixelRatio = 1.0);
// An icon that renders sharply at any size.
QIcon Icon(int id);
// A string of the string table; empty for an unknown id.
QString String(int id);

} // namespace Resources
