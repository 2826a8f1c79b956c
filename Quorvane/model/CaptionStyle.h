#pragma once
// The look of live and edited captions: typeface, weight, size, colours, the box
// behind the text, placement and how the spoken word is marked. Sizes are shares
// of the program frame's shorter side, position and width shares of H and W.
// Plain value; any thread.

#include "platform/Enum.h"
#include "platform/Json.h"

#include <cstdint>
#include <optional>

namespace qv {

struct CaptionStyle {
  enum class Font { system, rounded, serif, mono };
  enum class Weight { regular, medium, semibold, bold, heavy };
  enum class Background { box, outline, shadow };
  enum class Animation { none, highlight, karaoke, reveal };

  Font font = Font::system;
  Weight weight = Weight::medium;
  double size = 0.036;
  uint32_t textHex = 0xF5F5F5;
  Background background = Background::box;
  uint32_t backgroundHex = 0x0B0D10;
  double backgroundOpacity = 0.85;  // 0…1
  double position = 0.07;           // caption centre above the bottom edge, share of H
  double maxWidth = 0.86;           // share of W
  bool uppercase = false;
  Animation animation = Animation::none;
  uint32_t highlightHex = 0xFFD60A;

  // Lenient: each key on its own (an unknown enumeration word included); fails
  // only when the value is not an object.
  static std::optional<CaptionStyle> fromJson(const Json& j);
  // All twelve keys, always.
  Json toJson() const;

  friend bool operator==(const CaptionStyle&, const CaptionStyle&) = default;
};

template <> struct EnumTraits<CaptionStyle::Font> {
  using F = CaptionStyle::Font;
  static constexpr std::array cases{EnumCase<F>{F::system, "system"}, EnumCase<F>{F::rounded, "rounded"},
                                    EnumCase<F>{F::serif, "serif"}, EnumCase<F>{F::mono, "mono"}};
};

template <> struct EnumTraits<CaptionStyle::Weight> {
  using W = CaptionStyle::Weight;
  static constexpr std::array cases{EnumCase<W>{W::regular, "regular"}, EnumCase<W>{W::medium, "medium"},
                                    EnumCase<W>{W::semibold, "semibold"}, EnumCase<W>{W::bold, "bold"},
                                    EnumCase<W>{W::heavy, "heavy"}};
};

template <> struct EnumTraits<CaptionStyle::Background> {
  using B = CaptionStyle::Background;
  static constexpr std::array cases{EnumCase<B>{B::box, "box"}, EnumCase<B>{B::outline, "outline"},
                                    EnumCase<B>{B::shadow, "shadow"}};
};

template <> struct EnumTraits<CaptionStyle::Animation> {
  using A = CaptionStyle::Animation;
  static constexpr std::array cases{EnumCase<A>{A::none, "none"}, EnumCase<A>{A::highlight, "highlight"},
                                    EnumCase<A>{A::karaoke, "karaoke"}, EnumCase<A>{A::reveal, "reveal"}};
};

}  // namespace qv
