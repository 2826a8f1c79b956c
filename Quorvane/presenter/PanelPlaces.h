#pragma once
// Where the floating panels first appear, in the desktop's top-down space on a
// screen's available area (without bars and docks): the teleprompter centred
// under the camera, the timer and the remote near the top-right corner.
//
// Thread: any (plain functions).

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace qv {

QPoint teleprompterPlace(const QRect& available);
QPoint timerPlace(const QRect& available);
QPoint remotePlace(const QRect& available);
// A place saved in an earlier run, kept when a panel of `size` there still
// meets some screen's available area; nothing otherwise.
std::optional<QPoint> keptPlace(const std::optional<QPoint>& saved, const QSize& size,
                                const std::vector<QRect>& availableAreas);

}  // namespace qv
