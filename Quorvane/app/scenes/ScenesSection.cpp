#include "app/scenes/ScenesSection.h"

namespace qv {

ScenesSection::ScenesSection(StudioEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {}

}  // namespace qv
