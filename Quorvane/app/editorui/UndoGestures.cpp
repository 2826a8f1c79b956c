#include "app/editorui/UndoGestures.h"

#include "editor/EditorModel.h"

#include <QApplication>
#include <QInputEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qv {

namespace {

// Watches the whole application, since the page's forms come and go; only
// input to the page's own widgets counts.
class GestureWatch : public QObject {
 public:
  GestureWatch(QWidget& page, EditorModel& model) : QObject(&page), page_(page), model_(&model) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !model_ || (widget != &page_ && !page_.isAncestorOf(widget))) return false;
    // A press or release that a child passes on comes again for each parent.
    const auto stamp = static_cast<QInputEvent*>(event)->timestamp();
    if (type == seenType_ && stamp == seenStamp_) return false;
    seenType_ = type;
    seenStamp_ = stamp;
    if (type == QEvent::MouseButtonPress) {
      model_->beginGesture();
    } else if (type == QEvent::KeyPress) {
      model_->endGesture();
    } else {
      // The control makes its last edit on the release, after this filter.
      QTimer::singleShot(0, model_, [model = model_] {
        if (model) model->endGesture();
      });
    }
    return false;
  }

 private:
  QWidget& page_;
  QPointer<EditorModel> model_;
  QEvent::Type seenType_ = QEvent::None;
  quint64 seenStamp_ = 0;
};

}  // namespace

void groupGesturesIntoUndoSteps(QWidget& page, EditorModel& model) { new GestureWatch(page, model); }

}  // namespace qv
