#pragma once
// The editor inspector's "Selection" tab: the block picked on the timeline (a
// scene with its layout, a zoom, a cut or a caption line), or the guide with
// its two quick actions while nothing is picked. The block is looked up by its
// id, first match, on every read and inside every write, so a list that
// changed meanwhile (a transcription replacing the captions while the user
// types) never takes a value meant for another block, and a block that is
// gone takes nothing. What cannot apply is hidden, never disabled.
//
// Thread: main.

#include "editor/EditorSelection.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class EditorModel;
class SceneLayoutSection;

class SelectionInspector : public QWidget {
 public:
  enum class Content { nothing, guide, scene, zoom, cut, caption };

  explicit SelectionInspector(EditorModel& model, QWidget* parent = nullptr);

  Content content() const { return shown_.content; }
  // The range text of the scene, zoom or cut shown; null otherwise.
  QLabel* rangeLabel() const { return range_; }
  QPlainTextEdit* captionField() const { return caption_; }
  SceneLayoutSection* layoutSection() const { return layout_; }
  // The button of that title on the tab now; null when there is none.
  QPushButton* button(const QString& title) const;

  // Shows the model as it is: a new body when another block or kind is
  // picked, otherwise the values in place.
  void refresh();

 private:
  struct Shown {
    Content content = Content::nothing;
    std::optional<EditorSelection> selection;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  Shown currentShown() const;
  void build(const Shown& shown);
  QWidget* guide();
  QWidget* sceneBody(QUuid id);
  QWidget* zoomBody(QUuid id);
  QWidget* cutBody(QUuid id);
  QWidget* captionBody(QUuid id);
  QLabel* makeRangeLabel();

  EditorModel& model_;
  Shown shown_;
  QWidget* body_ = nullptr;
  QLabel* range_ = nullptr;
  QPlainTextEdit* caption_ = nullptr;
  SceneLayoutSection* layout_ = nullptr;
  std::function<void()> bodyRefresh_;
};

}  // namespace qv
