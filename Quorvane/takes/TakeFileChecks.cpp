/*
 * Finds the first number in a decoded manifest, event log or edit document that lies outside its
 * range, and names it. Each outOfRangeKey overload feeds its fields in a fixed order to a local
 * Ranges, which keeps the first failing key and ignores later ones, so the order of the checks
 * decides what is reported. Keys of list entries travel as small ListKey values and become text
 * only on a failure.
 */
#include "takes/TakeFileChecks.h"

#include "takes/EditDocument.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

namespace qv {

namespace {

// Shares of the screen or frame may reach a little past its edges, never far.
constexpr double kShareReach = 100;
constexpr double kLoudest = 100;  // volumes are factors
constexpr double kDeepestZoom = 100;
constexpr double kWidestFrame = 65536;  // pixels or points

// Where a number sits in a list, named only when it is out of range: a long
// take's log has a hundred thousand events to check.
struct ListKey {
  // Both pointers are borrowed; the calls here pass string literals, which outlive the check.
  const char* list;
  std::size_t index;
  const char* key;
};

QString keyText(const QString& key) { return key; }
// at("scenes", 2, "start") reads "scenes[2].start". The event log is itself the list and passes an
// empty name, so its keys look like "[5].t".
QString keyText(const ListKey& at) {
  return QStringLiteral("%1[%2].%3").arg(QLatin1String(at.list)).arg(at.index).arg(QLatin1String(at.key));
}

// Notes the first key whose number lies outside its range; NaN never lies inside.
class Ranges {
 public:
  template <typename Key> void within(const Key& key, double value, double lowest, double highest) {
    // Asks whether the value is inside and negates that: NaN fails both comparisons and is
    // reported, where a test for "below or above" would let it pass. Both bounds are allowed
    // values.
    if (!first_ && !(value >= lowest && value <= highest)) first_ = keyText(key);
  }
  // An absent field passes. The dereferenced value is a plain double, so the call goes to the
  // overload above and not back here.
  template <typename Key>
  void within(const Key& key, const std::optional<double>& value, double lowest, double highest) {
    if (value) within(key, *value, lowest, highest);
  }
  template <typename Key> void time(const Key& key, double seconds) { within(key, seconds, 0, kLongestTakeSeconds); }
  template <typename Key> void share(const Key& key, const std::optional<double>& value) {
    within(key, value, -kShareReach, kShareReach);
  }
  const std::optional<QString>& first() const { return first_; }

 private:
  std::optional<QString> first_;
};

ListKey at(const char* list, std::size_t index, const char* key) { return {list, index, key}; }

void checkEvent(Ranges& r, const TakeEvent& e, std::size_t i) {
  r.time(at("", i, "t"), e.t);
  r.share(at("", i, "x"), e.x);
  r.share(at("", i, "y"), e.y);
  r.within(at("", i, "zoom"), e.zoom, 0, kDeepestZoom);
  r.within(at("", i, "fade"), e.fade, 0, kLongestTakeSeconds);
  // Every coordinate of a stroke is reported under the one key "[i].points", without the point's
  // own index.
  if (e.points)
    for (const auto& point : *e.points)
      for (double v : point) r.share(at("", i, "points"), v);
}

}  // namespace

std::optional<QString> outOfRangeKey(const TakeManifest& m) {
  Ranges r;
  r.time(QStringLiteral("duration"), m.duration);
  // 0 stands for "not measured" in manifests written before the frame was known.
  r.within(QStringLiteral("outputWidth"), double(m.outputWidth), 0, kWidestFrame);
  r.within(QStringLiteral("outputHeight"), double(m.outputHeight), 0, kWidestFrame);
  r.within(QStringLiteral("fps"), double(m.fps), 0, 1000);
  r.within(QStringLiteral("screenPointWidth"), m.screenPointWidth, 0, kWidestFrame);
  r.within(QStringLiteral("screenPointHeight"), m.screenPointHeight, 0, kWidestFrame);
  return r.first();
}

std::optional<QString> outOfRangeKey(const std::vector<TakeEvent>& events) {
  Ranges r;
  // Stops at the first event with a bad number, so the rest of a long log isn't walked for
  // nothing. An empty log passes.
  for (std::size_t i = 0; i < events.size() && !r.first(); ++i) checkEvent(r, events[i], i);
  return r.first();
}

// Each number is judged alone; how a start relates to its end isn't looked at here.
std::optional<QString> outOfRangeKey(const EditDocument& d) {
  Ranges r;
  r.time(QStringLiteral("duration"), d.duration);
  r.within(QStringLiteral("micVolume"), d.micVolume, 0, kLoudest);
  r.within(QStringLiteral("systemVolume"), d.systemVolume, 0, kLoudest);
  for (std::size_t i = 0; i < d.scenes.size(); ++i) r.time(at("scenes", i, "start"), d.scenes[i].start);
  for (std::size_t i = 0; i < d.zooms.size(); ++i) {
    const ZoomBlock& z = d.zooms[i];
    r.time(at("zooms", i, "start"), z.start);
    r.time(at("zooms", i, "end"), z.end);
    r.within(at("zooms", i, "level"), z.level, 0, kDeepestZoom);
    r.share(at("zooms", i, "centerX"), z.centerX);
    r.share(at("zooms", i, "centerY"), z.centerY);
  }
  for (std::size_t i = 0; i < d.cuts.size(); ++i) {
    r.time(at("cuts", i, "start"), d.cuts[i].start);
    r.time(at("cuts", i, "end"), d.cuts[i].end);
  }
  for (std::size_t i = 0; i < d.captions.size(); ++i) {
    const CaptionLine& c = d.captions[i];
    r.time(at("captions", i, "start"), c.start);
    r.time(at("captions", i, "end"), c.end);
    // A bad word time in caption 3 is reported as "captions[3].words", whichever word holds it.
    if (c.words)
      for (const CaptionWordTime& w : *c.words) {
        r.time(at("captions", i, "words"), w.start);
        r.time(at("captions", i, "words"), w.end);
      }
  }
  if (d.audioClips)
    for (std::size_t i = 0; i < d.audioClips->size(); ++i) {
      r.time(at("audioClips", i, "start"), (*d.audioClips)[i].start);
      r.within(at("audioClips", i, "volume"), (*d.audioClips)[i].volume, 0, kLoudest);
    }
  return r.first();
}

}  // namespace qv
