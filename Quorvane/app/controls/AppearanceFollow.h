#pragma once
// What a widget cannot take from the palette while painting (a Qt control's
// palette role, a style sheet, a tinted symbol) kept in step with the appearance:
// it is set again whenever the widget's palette or the application's changes.
//
// Thread: main, like the widgets.

#include "app/controls/DynamicColor.h"

#include <QPalette>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QString;
class QWidget;

namespace qv {

// The appearance around `widget`: that of its nearest ancestor without a style
// sheet (Qt hands such widgets no palette changes), else the application's. The
// widget's own palette is left out, so it may set its own window colour.
Appearance appearanceAround(const QWidget& widget);

// Runs `apply` with the appearance around `watched` now and again after each
// change of palette, for as long as `watched` lives.
void followAppearance(QWidget& watched, std::function<void(Appearance)> apply);

struct ToneRole {
  QPalette::ColorRole role;
  DynamicColor tone;
};

// Keeps roles of `widget`'s own palette in palette colours.
void keepTones(QWidget& widget, std::initializer_list<ToneRole> roles);

// Keeps `button`'s icon the symbol `symbol`, `side` points square, in `ink` of
// the appearance around it: the desktop's own drawing is one dark colour.
void keepSymbolIcon(QAbstractButton& button, const QString& symbol, DynamicColor ink, int side = 16);

}  // namespace qv
