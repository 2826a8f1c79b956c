/*
 * Turns a camera's format list and the stored choice into menus, and applies a picked entry back
 * to the choice. The choice is first resolved to one format; that format's shape decides which
 * sizes are listed and its own rates fill the last menu, so picking in one menu can change what
 * the others offer.
 */
#include "inspector/CameraFormatMenus.h"

#include "capture/CameraFormats.h"

#include <algorithm>
#include "platform/Localization.h"

namespace qv {

namespace {

CameraFormatMenu menuOf(CameraFormatField field, const char* title, const char* help,
                        std::vector<CameraFormatEntry> entries, const CameraFormatEntry& stored) {
  CameraFormatMenu menu{field, QString::fromUtf8(title), QString::fromUtf8(help), {}, 0};
  menu.entries.push_back({localized(QStringLiteral("Automatic")), std::nullopt, std::nullopt});
  menu.entries.insert(menu.entries.end(), entries.begin(), entries.end());
  // With neither value stored, chosen stays 0, Automatic. Otherwise the search starts past
  // Automatic but the index still counts it: a match on the first listed value gives 1. Titles
  // aren't compared, so callers pass an empty one.
  if (stored.shape || stored.number) {
    const auto found = std::find_if(menu.entries.begin() + 1, menu.entries.end(), [&](const CameraFormatEntry& e) {
      return e.shape == stored.shape && e.number == stored.number;
    });
    // A stored value the camera doesn't list shows no entry chosen.
    menu.chosen = found == menu.entries.end() ? -1 : int(found - menu.entries.begin());
  }
  return menu;
}

}  // namespace

std::vector<CameraFormatMenu> cameraFormatMenus(const std::vector<CameraFormatInfo>& formats,
                                                const CameraFormatChoice& choice) {
  const std::optional<ResolvedCameraFormat> resolved = resolveCameraFormat(formats, choice);
  if (!resolved) return {};
  const QString shape = cameraFormatShape(resolved->format.width, resolved->format.height);
  std::vector<CameraFormatEntry> shapes, sizes, rates;
  for (const QString& name : cameraFormatShapes(formats)) shapes.push_back({name, name, std::nullopt});
  // Only sizes of the resolved shape are listed. A long side stored under another shape may be
  // missing here, which leaves this menu with nothing chosen.
  for (const CameraFormatInfo& info : cameraFormats(formats, shape))
    sizes.push_back({QStringLiteral("%1 \u00D7 %2").arg(info.width).arg(info.height), std::nullopt, info.longSide()});
  for (int rate : resolved->format.frameRates)
    rates.push_back({localized(QStringLiteral("%1 fps")).arg(rate), std::nullopt, rate});

  std::vector<CameraFormatMenu> menus;
  // Counted before Automatic is added, so a camera with a single shape gets no shape menu.
  if (shapes.size() >= 2)
    menus.push_back(menuOf(CameraFormatField::shape, QV_TEXT("Picture shape"),
                           QV_TEXT("The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and "
                           "below than 16:9"),
                           shapes, {{}, choice.shape, std::nullopt}));
  if (sizes.size() >= 2)
    menus.push_back(menuOf(CameraFormatField::longSide, "Resolution",
                           QV_TEXT("How many pixels the camera sends. More is sharper, and more work for your computer"), sizes,
                           {{}, std::nullopt, choice.longSide}));
  if (rates.size() >= 2)
    menus.push_back(menuOf(CameraFormatField::frameRate, "Frame rate", QV_TEXT("How many pictures a second the camera sends"),
                           rates, {{}, std::nullopt, choice.frameRate}));
  return menus;
}

// An Automatic entry carries no value, so assigning it clears the field.
CameraFormatChoice choosingFormat(CameraFormatChoice choice, CameraFormatField field, const CameraFormatEntry& entry) {
  switch (field) {
    case CameraFormatField::shape: choice.shape = entry.shape; break;
    case CameraFormatField::longSide: choice.longSide = entry.number; break;
    case CameraFormatField::frameRate: choice.frameRate = entry.number; break;
  }
  return choice;
}

}  // namespace qv
