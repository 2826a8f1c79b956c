#pragma once
// The ratio a pixel size is known by ("16:9", "9:16", "1:1", "4:3", "3:4",
// "21:9" within 0.02), else its reduced terms such as "5:4". Sizes are rounded
// to whole pixels first; below 1 pixel on a side gives "16:9". Any thread.

#include <QString>

namespace qv {

QString aspectRatioLabel(double width, double height);

}  // namespace qv
