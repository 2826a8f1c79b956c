#pragma once
// The camera's picture-format menus: shape, resolution and frame rate of what the
// active camera sends, each offered only when it has two or more entries, each
// starting with "Automatic" (no value). Choosing an entry replaces only its own
// field of the stored choice. Pure functions; any thread.

#include "capture/CameraFormatInfo.h"
#include "model/CameraFormatChoice.h"

#include <QString>

#include <optional>
#include <vector>

namespace qv {

enum class CameraFormatField { shape, longSide, frameRate };

struct CameraFormatEntry {
  QString title;                    // as shown, in the interface language
  std::optional<QString> shape;     // the shape menu's value
  std::optional<int64_t> number;    // the long side or the frame rate
  friend bool operator==(const CameraFormatEntry&, const CameraFormatEntry&) = default;
};

struct CameraFormatMenu {
  CameraFormatField field = CameraFormatField::shape;
  QString title;  // the row's label
  QString help;
  std::vector<CameraFormatEntry> entries;  // "Automatic" first
  int chosen = 0;  // the entry equal to the stored field; "Automatic" while it is absent
};

// The menus for a camera with these formats and this stored choice, in row order;
// none when the choice resolves to nothing (no formats).
std::vector<CameraFormatMenu> cameraFormatMenus(const std::vector<CameraFormatInfo>& formats,
                                                const CameraFormatChoice& choice);

// `choice` with the menu's field replaced by the entry's value (none for "Automatic").
CameraFormatChoice choosingFormat(CameraFormatChoice choice, CameraFormatField field, const CameraFormatEntry& entry);

}  // namespace qv
