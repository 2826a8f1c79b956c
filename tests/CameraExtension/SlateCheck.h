#pragma once
// Checks a frame against the placeholder picture: its dark background, the
// bright title centred on the baseline 560 px above the bottom edge and the grey
// line centred on the baseline 490 px above it.

#include <cstdint>
#include <vector>

namespace qv::test {

void expectSlatePicture(const std::vector<uint8_t>& bgra, int width = 1920, int height = 1080);

}  // namespace qv::test
