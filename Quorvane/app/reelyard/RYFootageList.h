#pragma once
// The project screen's Footage panel: the linked local project's takes and
// exports, newest first, each with its kind and date, "Edit" for a take and
// "Send to Drovik…" for any; or a line saying there is nothing linked or
// nothing in it yet. Titles come from disk and are shown as they are.
//
// Thread: main.

#include "reelyard/RYValues.h"

#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace qv {

class DrovikFactoryStore;
class ToneLabel;

class RYFootageList : public QWidget {
 public:
  RYFootageList(std::function<void(const TakeSummary&)> onEdit, std::function<void(const RYFootage&)> onSend,
                QWidget* parent = nullptr);
  void display(const DrovikFactoryStore& store);

  // "<kind> · <date>" under a row's title.
  static QString metaText(const RYFootage& item);

 private:
  QWidget* row(const RYFootage& item);

  std::function<void(const TakeSummary&)> onEdit_;
  std::function<void(const RYFootage&)> onSend_;
  QVBoxLayout* column_;
  ToneLabel* empty_;
  std::vector<QWidget*> rows_;
  std::vector<RYFootage> shown_;
};

}  // namespace qv
