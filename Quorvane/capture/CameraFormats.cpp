/*
 * Turns a camera's device formats into sizes with whole frame rates, groups those by aspect ratio,
 * and maps a stored choice back to one device format. On the way out, cameraFormatInfos feeds
 * cameraFormatShapes and cameraFormats; on the way back, resolveCameraFormat picks a size and rate
 * that matchingDeviceFormat and frameDuration can look up in the device's own list. Both
 * directions round a range's maximum with the same helper, which keeps a rate listed from a
 * maximum findable later.
 */
#include "capture/CameraFormats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>

namespace qv {
namespace {

struct NamedShape {
  const char* name;
  double ratio;
};

// In tie-break order: on equal distance the earlier entry wins.
constexpr std::array<NamedShape, 12> shapeTable{{
    {"16:9", 16.0 / 9.0},
    {"4:3", 4.0 / 3.0},
    {"3:2", 3.0 / 2.0},
    {"16:10", 1.6},
    {"5:4", 5.0 / 4.0},
    {"1:1", 1.0},
    {"21:9", 7.0 / 3.0},
    {"9:16", 9.0 / 16.0},
    {"3:4", 3.0 / 4.0},
    {"2:3", 2.0 / 3.0},
    {"10:16", 0.625},
    {"4:5", 0.8},
}};

// Relative, so it means the same whatever the ratio: 2560x1080 is 2.370, about 1.6% from 21:9, and
// takes that name, while 1920x800 is 2.4, about 2.8% off, and falls back to 12:5.
constexpr double shapeTolerance = 0.025;

// The nearest table entry by relative distance, and that distance.
std::pair<const NamedShape*, double> nearestShape(int width, int height) {
  const double r = static_cast<double>(width) / height;
  const NamedShape* best = &shapeTable[0];
  double bestDistance = std::abs(best->ratio / r - 1);
  for (size_t i = 1; i < shapeTable.size(); ++i) {
    const double d = std::abs(shapeTable[i].ratio / r - 1);
    if (d < bestDistance) {
      best = &shapeTable[i];
      bestDistance = d;
    }
  }
  return {best, bestDistance};
}

int roundedRate(double rate) { return static_cast<int>(std::round(rate)); }

std::vector<int> mergedRates(const std::vector<int>& a, const std::vector<int>& b) {
  std::set<int> all(a.begin(), a.end());
  all.insert(b.begin(), b.end());
  return {all.begin(), all.end()};
}

}  // namespace

std::vector<int> frameRates(const DeviceFormat& format) {
  std::set<int> rates;
  for (const auto& range : format.frameRateRanges) {
    // A range at least half a frame per second wide also offers the standard rates within it: 15
    // to 30 gives 24, 25 and 30. A fixed range such as 29.97 to 29.97 skips this and yields only
    // its rounded maximum, 30.
    if (range.maximum - range.minimum >= 0.5) {
      for (int r : standardFrameRates) {
        if (range.minimum <= r && r <= range.maximum + 0.01) rates.insert(r);
      }
    }
    rates.insert(roundedRate(range.maximum));
  }
  std::vector<int> result;
  // A maximum below 0.5 rounds to 0, which is no usable rate; cameraFormatInfos drops a format
  // left with none.
  std::copy_if(rates.begin(), rates.end(), std::back_inserter(result), [](int r) { return r > 0; });
  return result;
}

std::vector<CameraFormatInfo> cameraFormatInfos(const std::vector<DeviceFormat>& formats) {
  std::vector<CameraFormatInfo> infos;
  for (const auto& format : formats) {
    auto rates = frameRates(format);
    if (format.width < 1 || format.height < 1 || rates.empty()) continue;
    auto same = std::find_if(infos.begin(), infos.end(), [&](const CameraFormatInfo& info) {
      return info.width == format.width && info.height == format.height;
    });
    if (same != infos.end()) {
      same->frameRates = mergedRates(same->frameRates, rates);
    } else {
      infos.push_back({format.width, format.height, std::move(rates)});
    }
  }
  return infos;
}

QString cameraFormatShape(int width, int height) {
  if (width < 1 || height < 1) return QString::fromLatin1(shapeTable[0].name);
  const auto [shape, distance] = nearestShape(width, height);
  if (distance < shapeTolerance) return QString::fromLatin1(shape->name);
  const int divisor = std::gcd(width, height);
  return QStringLiteral("%1:%2").arg(width / divisor).arg(height / divisor);
}

std::vector<QString> cameraFormatShapes(const std::vector<CameraFormatInfo>& infos) {
  std::vector<std::pair<QString, double>> shapes;
  for (const auto& info : infos) {
    QString name = cameraFormatShape(info.width, info.height);
    bool known = std::any_of(shapes.begin(), shapes.end(), [&](const auto& s) { return s.first == name; });
    // The ratio of the first size with a name stands for that name when sorting, since sizes
    // sharing a name can differ slightly.
    if (!known) shapes.emplace_back(std::move(name), static_cast<double>(info.width) / info.height);
  }
  auto rank = [](const QString& name) { return name == QLatin1String("16:9") ? 0 : name == QLatin1String("4:3") ? 1 : 2; };
  std::stable_sort(shapes.begin(), shapes.end(), [&](const auto& a, const auto& b) {
    if (rank(a.first) != rank(b.first)) return rank(a.first) < rank(b.first);
    return a.second > b.second;
  });
  std::vector<QString> names;
  for (auto& s : shapes) names.push_back(std::move(s.first));
  return names;
}

double shapeDeviation(int width, int height) {
  if (width < 1 || height < 1) return 0;
  const auto [shape, distance] = nearestShape(width, height);
  if (distance >= shapeTolerance) return 0;
  return std::abs((static_cast<double>(width) / height) / shape->ratio - 1);
}

std::vector<CameraFormatInfo> cameraFormats(const std::vector<CameraFormatInfo>& infos, const QString& shape) {
  std::vector<CameraFormatInfo> kept;
  for (const auto& info : infos) {
    if (cameraFormatShape(info.width, info.height) != shape) continue;
    auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.longSide() == info.longSide(); });
    if (same == kept.end()) {
      // On one long side the size nearer the named ratio wins: 1920x1080 deviates by 0 and
      // 1920x1088 by about 0.7%, so the former stays whichever comes first. Equal deviations keep
      // the earlier entry.
      kept.push_back(info);
    } else if (shapeDeviation(info.width, info.height) < shapeDeviation(same->width, same->height)) {
      *same = info;
    }
  }
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.longSide() < b.longSide(); });
  return kept;
}

namespace {

// Automatic size: the largest long side up to 1920, else the smallest.
constexpr int defaultLongSideLimit = 1920;
constexpr int defaultFrameRate = 30;

// Candidates must be non-empty and ascending. The result refers into that vector, so it must not
// outlive it.
const CameraFormatInfo& pickSize(const std::vector<CameraFormatInfo>& candidates, std::optional<int> longSide) {
  if (longSide) {
    const CameraFormatInfo* best = &candidates.front();
    for (const auto& c : candidates) {
      const long d = std::labs(static_cast<long>(c.longSide()) - *longSide);
      const long bestD = std::labs(static_cast<long>(best->longSide()) - *longSide);
      // On a tie the larger size wins: with 640 and 1280 on offer, a wish for 960 is 320 from both
      // and gives 1280.
      if (d < bestD || (d == bestD && c.longSide() > best->longSide())) best = &c;
    }
    return *best;
  }
  const CameraFormatInfo* best = nullptr;
  for (const auto& c : candidates) {  // ascending by long side
    if (c.longSide() <= defaultLongSideLimit) best = &c;
  }
  return best ? *best : candidates.front();
}

int pickRate(const std::vector<int>& rates, int target) {
  if (rates.empty()) return target;
  int best = rates.front();
  for (int r : rates) {
    const long d = std::labs(static_cast<long>(r) - target);
    const long bestD = std::labs(static_cast<long>(best) - target);
    // Ties go to the faster rate: a target of 27 between 24 and 30 gives 30.
    if (d < bestD || (d == bestD && r > best)) best = r;
  }
  return best;
}

}  // namespace

std::optional<ResolvedCameraFormat> resolveCameraFormat(const std::vector<CameraFormatInfo>& infos,
                                                        const CameraFormatChoice& choice) {
  const auto shapes = cameraFormatShapes(infos);
  if (shapes.empty()) return std::nullopt;
  QString shape = shapes.front();
  // A stored shape this camera lacks is ignored, leaving the first shape, which is 16:9 if
  // present.
  if (choice.shape && std::find(shapes.begin(), shapes.end(), *choice.shape) != shapes.end()) shape = *choice.shape;
  const auto candidates = cameraFormats(infos, shape);
  if (candidates.empty()) return std::nullopt;
  // Stored numbers are 64-bit; past int's range they ask for the same as its ends.
  const auto limited = [](std::optional<int64_t> v) -> std::optional<int> {
    if (!v) return std::nullopt;
    return static_cast<int>(std::clamp<int64_t>(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  const auto& size = pickSize(candidates, limited(choice.longSide));
  // The size is copied out here, before the candidates it refers into go away.
  return ResolvedCameraFormat{size, pickRate(size.frameRates, limited(choice.frameRate).value_or(defaultFrameRate))};
}

std::optional<FrameDuration> frameDuration(const DeviceFormat& format, int rate) {
  for (const auto& range : format.frameRateRanges) {
    // The top rate uses the device's own duration, so a 29.97 maximum listed as 30 keeps its exact
    // timing instead of becoming 1/30. A lower rate, such as 24 in a range of 15 to 30, becomes
    // 1/24.
    if (roundedRate(range.maximum) == rate) return range.minFrameDuration;
    // Inclusive at the bottom: frameRates lists a standard rate equal to the
    // minimum, so choosing it must be realisable.
    if (range.minimum <= rate && rate < range.maximum) return FrameDuration{1, rate};
  }
  return std::nullopt;
}

std::optional<MatchedDeviceFormat> matchingDeviceFormat(const std::vector<DeviceFormat>& formats, int width,
                                                        int height, int rate) {
  for (size_t i = 0; i < formats.size(); ++i) {
    if (formats[i].width != width || formats[i].height != height) continue;
    // A listed size merges the rates of several formats, so the first format of this size may lack
    // the rate: if index 0 runs only at 10 and index 1 at 30, asking for 30 gives index 1.
    if (auto duration = frameDuration(formats[i], rate)) return MatchedDeviceFormat{i, *duration};
  }
  return std::nullopt;
}

}  // namespace qv
