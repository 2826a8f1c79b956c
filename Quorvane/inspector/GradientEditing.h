#pragma once
// The gradient editor's changes to its working copy: one colour fewer or more (two
// to four), the colours' order reversed, random colours that go together, and the
// angle's text. The random draws come from a source the caller gives, so a fixed
// sequence gives a known gradient. Pure functions, any thread.

#include "model/CustomGradient.h"

#include <QString>

#include <functional>

namespace qv {

// Uniform draws in [0, 1).
using RandomSource = std::function<double()>;
// The system's generator.
RandomSource systemRandom();

bool canRemoveColor(const CustomGradient& g);  // three or more
bool canAddColor(const CustomGradient& g);     // three or fewer
void removeColor(CustomGradient& g);
// A copy of the last colour; white when there is none.
void addColor(CustomGradient& g);
void swapColors(CustomGradient& g);
// New colours for as many as there are (hues 0.09 apart, the last of three or more
// 0.45 steps on) and an angle among 0, 45, 90, 135, 225 and 315.
void randomColors(CustomGradient& g, const RandomSource& random);

// "89°" for 89.9: whole degrees, cut toward zero.
QString angleText(double angle);

}  // namespace qv
