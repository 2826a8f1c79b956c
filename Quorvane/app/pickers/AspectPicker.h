#pragma once
// The stage-shape menu: a compact label (icon, short name, chevron) whose menu
// offers the six shapes, each with what it is for. Choosing "Custom…" switches the
// stage to the stored custom ratio at once and opens the custom-shape editor in a
// popup under the label; clicking elsewhere closes it. Everything goes through the
// caller's bindings; the picker reads them on every paint.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/StageLayout.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class QFrame;
class QMenu;

namespace qv {

class CustomAspectEditor;

// The shape's short label ("16:9", …, "Custom"), as the go-live sheet names shapes.
QString aspectLabel(StageAspect aspect);

class AspectPicker : public QWidget {
 public:
  AspectPicker(Binding<StageAspect> aspect, Binding<double> customWidth, Binding<double> customHeight, double height,
               QWidget* parent = nullptr);

  // What the label shows for the bound values ("16:9", "21:9", "2.50:1").
  QString currentLabel() const;
  QString currentSymbol() const;
  bool isEditingCustom() const;
  QAbstractButton* button() const { return button_; }
  // The menu as it would open now (rebuilt for the bound values).
  QMenu* menu();
  // The open editor, or null.
  CustomAspectEditor* editor() const;
  QFrame* popup() const;
  // A menu row's action.
  void choose(StageAspect aspect);
  // Re-reads the bindings (after the caller's value changed elsewhere).
  void refresh();

  QSize sizeHint() const override;

 private:
  void openEditor();

  Binding<StageAspect> aspect_;
  Binding<double> customWidth_;
  Binding<double> customHeight_;
  QAbstractButton* button_;
  QMenu* menu_;
  QPointer<QFrame> popup_;
  QPointer<CustomAspectEditor> editor_;
  bool popupShown_ = false;
};

}  // namespace qv
