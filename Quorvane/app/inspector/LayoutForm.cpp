/*
 * Builds the rows of one layout and ties each control to a field of LayoutParams. The constructor
 * picks the rows once by layout, and after that a refresh repaints them and shows or hides the
 * camera-only corners. Reads call source_.layout() and writes go through source_.change(), so the
 * same rows work over whatever record the source wraps. Optional fields are shown through a
 * fallback until the first write stores a value.
 */
#include "app/inspector/LayoutForm.h"

#include "app/controls/CornerPicker.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Segmented.h"
#include "app/inspector/InspectorForm.h"
#include "inspector/LayoutFormValues.h"
#include "inspector/ValueTexts.h"
#include "platform/Localization.h"

#include <QVBoxLayout>

namespace qv {

// source_ and pct_ have to be set before the rows are built, because the bindings read the source
// and slider() falls back to pct_. The constructor does not call refresh(), so the caller does
// that once to get the right rows visible.
LayoutForm::LayoutForm(StageScene layout, bool tall, Place place, LayoutFormSource source, SliderRow::Format pct,
                       QWidget* parent)
    : QWidget(parent), source_(std::move(source)), pct_(std::move(pct)), column_(formColumn(this)) {
  switch (layout) {
    case StageScene::screenAndCamera: screenAndCameraRows(place); break;
    case StageScene::sideBySide: sideBySideRows(tall, place); break;
    case StageScene::cameraOnly: cameraOnlyRows(place); break;
    case StageScene::screenOnly: screenOnlyRows(); break;
    // The form is still valid for the away card, just with an empty column.
    case StageScene::away: break;
  }
}

void LayoutForm::refresh() {
  for (QWidget* child : findChildren<QWidget*>()) child->update();
  // corners_ exists only for camera only. With an inset of 0 its row is hidden; at 0.1 it appears.
  if (corners_) corners_->setVisible(source_.layout().cameraOnlyInset > 0);
}

template <typename Value>
Binding<Value> LayoutForm::bound(Value LayoutParams::* field) {
  // The inner lambda holds `value` by reference, so source_.change must run it before returning.
  // The bindings also hold `this` and must not be used after the form is gone.
  return {[this, field] { return source_.layout().*field; },
          [this, field](const Value& value) { source_.change([&](LayoutParams& p) { p.*field = value; }); }};
}

// The reader gets the whole layout rather than the one field, since a fallback may depend on other
// fields or on the stage. The writer stores a plain double into the optional, which ends the
// fallback for that field.
Binding<double> LayoutForm::bound(std::optional<double> LayoutParams::* field,
                                  std::function<double(const LayoutParams&)> shown) {
  return {[this, shown = std::move(shown)] { return shown(source_.layout()); },
          [this, field](const double& value) { source_.change([&](LayoutParams& p) { p.*field = value; }); }};
}

SliderRow* LayoutForm::slider(const QString& title, Binding<double> value, ClosedRange range, const QString& help,
                              const SliderRow::Format& format) {
  // An empty function tests as false, so leaving out `format` picks pct_; the side-by-side corners
  // pass thousandthsText instead.
  return new SliderRow(title, std::move(value), range, format ? format : pct_, help);
}

void LayoutForm::screenAndCameraRows(Place place) {
  // The place changes the help text of the shapes here, not the rows or their ranges.
  const CameraShapeScope scope = place == Place::studio ? CameraShapeScope::studio : CameraShapeScope::scene;
  shape_ = new Segmented<CameraShape>({CameraShape::circle, CameraShape::rounded, CameraShape::square},
                                      bound(&LayoutParams::cameraShape), cameraShapeTitle, false, 26,
                                      [scope](const CameraShape& s) { return cameraShapeHelp(s, scope); });
  column_->addWidget(shape_);
  column_->addWidget(slider(QStringLiteral(QV_TEXT("Size")), bound(&LayoutParams::cameraSize), {0.15, 0.45},
                            QStringLiteral(QV_TEXT("Camera bubble size, as a share of the frame's short side"))));
  // A corner chosen drops the dragged position, even the corner already chosen.
  corner_ = new CornerPicker({[this] { return source_.layout().cameraCorner; },
                              [this](const CameraCorner& c) {
                                source_.change([c](LayoutParams& p) { chooseCameraCorner(p, c); });
                              }});
  column_->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Corner")),
                                   QStringLiteral(QV_TEXT("Snap the camera bubble to a corner (clears any dragged position)")),
                                   corner_));
  column_->addWidget(slider(QStringLiteral(QV_TEXT("Side padding")), bound(&LayoutParams::padding), {0, 0.18},
                            QStringLiteral(QV_TEXT("Space left and right of the shared screen"))));
  // Follows the side padding until it is moved itself. With padding at 0.1 and paddingY unset it
  // shows 0.1; once dragged to 0.05 it keeps 0.05, even when the side padding goes to 0.12.
  column_->addWidget(slider(QStringLiteral(QV_TEXT("Top and bottom padding")),
                            bound(&LayoutParams::paddingY, [](const LayoutParams& p) { return p.paddingY.value_or(p.padding); }),
                            {0, 0.18}, QStringLiteral(QV_TEXT("Space above and below the shared screen"))));
}

void LayoutForm::sideBySideRows(bool tall, Place place) {
  // Chooses between two texts at run time, the first for a wide stage and the second for a tall
  // one, so the same field reads "Screen height" or "Screen width".
  const auto pick = [tall](const char* wide, const char* high) { return QString::fromUtf8(tall ? high : wide); };
  // The split's fallbacks, from the layout and the stage's shape.
  const auto shown = [this](double SideBySideValues::* value) {
    // Works out the split again on each read, so an unset proportion follows the stage's size.
    // `value` is captured by copy because the returned lambda outlives this call.
    return [this, value](const LayoutParams& p) { return sideBySideValues(p, source_.stage()).*value; };
  };
  // The range leaves both sides room: at the top end of 0.85 the screen still gets 0.15, the least
  // the camera can be given.
  column_->addWidget(slider(QStringLiteral(QV_TEXT("Camera share")),
                            bound(&LayoutParams::sideCameraShare, shown(&SideBySideValues::cameraShare)), {0.15, 0.85},
                            pick(QV_TEXT("How much of the width the camera takes; the screen gets the rest"),
                                 QV_TEXT("How much of the height the camera takes; the screen gets the rest"))));
  column_->addWidget(slider(pick(QV_TEXT("Screen height"), QV_TEXT("Screen width")),
                            bound(&LayoutParams::sideFill, shown(&SideBySideValues::screenFill)), {0.3, 1},
                            pick(QV_TEXT("How much of the frame's height the screen fills"),
                                 QV_TEXT("How much of the frame's width the screen fills"))));
  column_->addWidget(slider(pick(QV_TEXT("Camera height"), QV_TEXT("Camera width")),
                            bound(&LayoutParams::sideCameraFill, shown(&SideBySideValues::cameraFill)), {0.3, 1},
                            pick(QV_TEXT("How much of the frame's height the camera fills"),
                                 QV_TEXT("How much of the frame's width the camera fills"))));
  column_->addWidget(slider(QStringLiteral(QV_TEXT("Gap")), bound(&LayoutParams::sideGap), {0, 0.12},
                            QStringLiteral(QV_TEXT("Space between the screen and the camera"))));
  if (place == Place::studio)
    column_->addWidget(slider(QStringLiteral(QV_TEXT("Corners")),
                              bound(&LayoutParams::sideRadius, shown(&SideBySideValues::radius)), {0, 0.08},
                              QStringLiteral(QV_TEXT("Roundness of the camera panel's corners")), thousandthsText));
  // `pick` is captured by copy, since the segmented control keeps these label functions after this
  // method returns.
  const auto sideLabel = [pick](const bool& first) {
    return first ? pick(QV_TEXT("Left"), QV_TEXT("Top")) : pick(QV_TEXT("Right"), QV_TEXT("Bottom"));
  };
  // The stored value is whether the camera comes first, not a side by name: true reads "Left" on a
  // wide stage and "Top" on a tall one. The help joins the lowered label to its sentence, as in
  // "Camera on the left".
  auto* side = new Segmented<bool>(
      {true, false}, bound(&LayoutParams::sideCameraFirst), sideLabel, false, 22,
      [sideLabel](const bool& first) { return QStringLiteral(QV_TEXT("Camera on the ")) + sideLabel(first).toLower(); });
  side->setFixedWidth(140);
  side_ = side;
  column_->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Camera side")),
                                   QStringLiteral(QV_TEXT("Which side the camera sits on")), side));
}

void LayoutForm::cameraOnlyRows(Place place) {
  column_->addWidget(slider(
      QStringLiteral(QV_TEXT("Inset")), bound(&LayoutParams::cameraOnlyInset), {0, 0.25},
      place == Place::studio
          ? QStringLiteral(QV_TEXT("Shrink the camera inside the frame so the backdrop shows around it; then you can drag it"))
          : QStringLiteral(QV_TEXT("Shrink the camera inside the frame so the backdrop shows around it"))));
  // Kept as a member so that refresh() can hide the row while the inset is 0.
  corners_ = slider(QStringLiteral(QV_TEXT("Corners")), bound(&LayoutParams::cameraOnlyRadius), {0, 0.3},
                    QStringLiteral(QV_TEXT("Roundness of the camera's corners")));
  column_->addWidget(corners_);
}

void LayoutForm::screenOnlyRows() {
  // This padding is a field of its own, so moving it leaves the paddings of screen and camera as
  // they were.
  column_->addWidget(slider(QStringLiteral(QV_TEXT("Padding")), bound(&LayoutParams::screenOnlyPadding), {0, 0.2},
                            QStringLiteral(QV_TEXT("Space around the screen"))));
}

}  // namespace qv
