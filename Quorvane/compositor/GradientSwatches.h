#pragma once
// The small pictures the backdrop picker shows for each gradient: 48 x 32 points
// drawn at double density (96 x 64 pixels). Built-in swatches are kept for the
// whole run; user-gradient swatches are kept by appearance (kind, colours, angle),
// and that store is emptied whenever it would pass 64 entries.
//
// Thread: main thread only (they serve the picker views).

#include "model/CustomGradient.h"
#include "model/SettingEnums.h"

#include <QImage>

#include <cstddef>

namespace qv {

QImage swatchImage(Backdrop backdrop);
QImage swatchImage(const CustomGradient& gradient);

// How many user-gradient swatches are kept now.
std::size_t customSwatchCount();

}  // namespace qv
