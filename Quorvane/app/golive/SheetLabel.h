#pragma once
// A wrapping text of the go-live sheet in the given size and palette colour.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QString>

class QLabel;
class QWidget;

namespace qv {

// `parent` must not be null: the colour resolves from its appearance.
QLabel* styledLabel(const QString& text, double points, const DynamicColor& colour, QWidget* parent);

}  // namespace qv
