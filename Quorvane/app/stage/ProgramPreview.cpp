#include "app/stage/ProgramPreview.h"

namespace qv {

ProgramPreview::ProgramPreview(StudioEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {}

}  // namespace qv
