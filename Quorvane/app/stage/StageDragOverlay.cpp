#include "app/stage/StageDragOverlay.h"

namespace qv {

StageDragOverlay::StageDragOverlay(StudioEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {}

}  // namespace qv
