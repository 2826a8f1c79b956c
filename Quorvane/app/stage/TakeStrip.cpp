#include "app/stage/TakeStrip.h"

namespace qv {

TakeStrip::TakeStrip(StudioEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {}

}  // namespace qv
