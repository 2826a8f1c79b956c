#pragma once
// A segmented chooser over any list of distinct values, bound to the caller's
// selection: one plain segment per option on a sunken track, the selected one on a
// raised chip; labels too long for one row move the later segments to further
// rows. Pressing a segment writes its option at once (again when already
// selected). A selection that is not among the options shows no segment selected.
// The first option sits at the leading edge: the right one in a right-to-left window.
//
// Thread: main; the binding is read in paint and written from input events.

#include "app/controls/AccessibleControl.h"
#include "app/controls/Binding.h"

#include <QAbstractButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

// The drawing and layout of every Segmented, whatever its option type.
class SegmentedTrack : public QWidget {
 public:
  // Index of the selected option, or -1 when the selection matches none.
  virtual int selectedIndex() const = 0;
  int segmentCount() const { return static_cast<int>(segments_.size()); }
  QAbstractButton* segment(int index) const { return segments_.at(static_cast<size_t>(index)); }
  bool isMono() const { return mono_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  SegmentedTrack(bool mono, double height, QWidget* parent);
  // One segment per label key; `help` keys are the tooltips (already the label's key
  // when the caller gave no help).
  void buildSegments(const std::vector<QString>& labels, const std::vector<QString>& help);
  virtual void choose(int index) = 0;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layoutSegments();
  void layoutRow(int first, int count, double top);
  int rowsAt(int width) const;
  int heightFor(int rows) const;

  bool mono_;
  double height_;
  std::vector<QAbstractButton*> segments_;
};

template <typename Option>
class Segmented : public SegmentedTrack {
 public:
  using Label = std::function<QString(const Option&)>;

  Segmented(std::vector<Option> options, Binding<Option> selection, Label label, bool mono = false,
            double height = 26, std::optional<Label> help = std::nullopt, QWidget* parent = nullptr)
      : SegmentedTrack(mono, height, parent), options_(std::move(options)), selection_(std::move(selection)) {
    std::vector<QString> labels;
    std::vector<QString> helps;
    for (const Option& option : options_) {
      labels.push_back(label(option));
      helps.push_back(help ? (*help)(option) : labels.back());
    }
    buildSegments(labels, helps);
  }

  int selectedIndex() const override {
    const Option current = selection_.get();
    const auto found = std::find(options_.begin(), options_.end(), current);
    return found == options_.end() ? -1 : static_cast<int>(found - options_.begin());
  }

 protected:
  void choose(int index) override {
    selection_.set(options_.at(static_cast<size_t>(index)));
    update();
  }

 private:
  std::vector<Option> options_;
  Binding<Option> selection_;
};

}  // namespace qv
