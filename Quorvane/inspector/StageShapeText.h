#pragma once
// The texts and rules of the stage-shape menu: each shape's short name, row text,
// description and icon, the text of one part of a custom ratio, and the reading of
// typed parts. Only a plain decimal number is a part ("21", "2.35", "2,35", "1e1",
// "+5"); "inf", "nan", hex, a blank before or anything after the number, a number
// too large for a double, and a part of 2^63 or more are unreadable, so no such value
// reaches the settings (whose writer refuses NaN) or a cast to an integer.
// Pure functions, any thread.

#include "model/StageLayout.h"

#include <QString>

#include <optional>

namespace qv {

struct RatioParts {
  double width = 0;
  double height = 0;
  friend bool operator==(const RatioParts&, const RatioParts&) = default;
};

// "21", "9", "2.35", "1.33": whole numbers without a point, others with two decimals.
QString ratioPartText(double part);
// A typed part (a comma counts as the decimal point); nothing when unreadable.
std::optional<double> readRatioPart(const QString& text);
// What "Set" stores: each unreadable text falls back to its stored part; nothing when
// a part is 0 or less; otherwise the width as typed and the height giving way so
// the ratio stays within 1:4 to 4:1.
std::optional<RatioParts> appliedRatio(const QString& widthText, const QString& heightText, RatioParts stored);

// "16:9" …; the custom shape's ratio as "21:9".
QString stageShapeShortName(StageAspect aspect, RatioParts custom);
// The menu row's name ("16:9" …, "Custom…").
QString stageShapeRowName(StageAspect aspect);
QString stageShapeDescription(StageAspect aspect);
// "rectangle" or "rectangle.portrait".
QString stageShapeSymbol(StageAspect aspect, RatioParts custom);

}  // namespace qv
