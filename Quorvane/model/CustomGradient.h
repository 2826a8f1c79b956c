#pragma once
// A user-made gradient backdrop: kept in the settings' list of gradients and
// chosen by the settings or a scene as their backdrop. Found by `id` only.
// A plain value, copied between the main thread and the render queue.

#include "platform/Enum.h"
#include "platform/Json.h"

#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct CustomGradient {
  enum class Kind { linear, radial, mesh };

  QUuid id = QUuid::createUuid();
  QString name = QStringLiteral("My gradient");
  Kind kind = Kind::linear;
  std::vector<uint32_t> colors{0xFF5F8F, 0x6A3DE8};  // 0xRRGGBB, the user's order
  double angle = 45;                                 // degrees; 0 runs left to right, 90 top to bottom

  // Every member is read on its own; a missing or unreadable one (a list with
  // one bad colour included) keeps its default. Empty only when `j` is not an object.
  static std::optional<CustomGradient> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const CustomGradient&, const CustomGradient&) = default;
};

template <> struct EnumTraits<CustomGradient::Kind> {
  static constexpr std::array cases{
      EnumCase<CustomGradient::Kind>{CustomGradient::Kind::linear, "linear"},
      EnumCase<CustomGradient::Kind>{CustomGradient::Kind::radial, "radial"},
      EnumCase<CustomGradient::Kind>{CustomGradient::Kind::mesh, "mesh"},
  };
};

}  // namespace qv
