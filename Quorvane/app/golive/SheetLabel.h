#pragma once
// A wrapping text of the go-live sheet in the given size and palette colour, and
// the sheet's text fields in colours that read on the sheet.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace qv {

// `parent` must not be null: the colour resolves from its appearance.
QLabel* styledLabel(const QString& text, double points, const DynamicColor& colour, QWidget* parent);

// The field on its own surface with a border that stands out from the sheet in
// both appearances; the accent border while it has the focus. Returns `field`.
QLineEdit* styledField(QLineEdit* field);

}  // namespace qv
