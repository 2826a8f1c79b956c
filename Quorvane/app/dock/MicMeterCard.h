#pragma once
// The dock's microphone card: the name of the microphone every output hears and its
// live level. It has no click and no menu; the microphone is chosen in the inspector.
// A right-to-left window mirrors it: the symbol on the right, the meter lit from there.
//
// Thread: main.

#include "model/SourceDescriptions.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace qv {

class LevelMeter;
class SourceCatalog;
class StageDocument;
class StudioStatus;

class MicMeterCard : public QWidget {
 public:
  MicMeterCard(const StudioStatus& status, const SourceCatalog& sources, const StageDocument& document,
               QWidget* parent = nullptr);

  // The chosen microphone's name; the first one's when none is chosen or the chosen
  // one is gone; "No microphone" (a key) when there is none.
  static QString microphoneName(const std::vector<MediaDeviceInfo>& microphones, const std::optional<QString>& chosenID);

  // The name as drawn before it is cut to the card's width: translated.
  QString shownName() const;
  LevelMeter* meter() const { return meter_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void placeMeter();
  double textLeft() const;

  const SourceCatalog& sources_;
  const StageDocument& document_;
  LevelMeter* meter_;
};

}  // namespace qv
