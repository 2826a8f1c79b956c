#pragma once
// The plain buttons the source pickers share: a symbol button in the muted
// colour and a text button of the "… in every scene" kind.
//
// Thread: main.

#include <QString>

class QPushButton;
class QWidget;

namespace qv {

// A flat button showing `symbol` (and `text` when given) at 11 points in the
// muted colour, with translated hover help and accessible name.
QPushButton* makePlainPickerButton(const QString& symbol, const QString& text, const QString& help,
                                   QWidget* parent = nullptr, const QString& accessibleName = {});

}  // namespace qv
