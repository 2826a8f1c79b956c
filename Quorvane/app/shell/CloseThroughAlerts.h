#pragma once
// A window that a window-modal alert blocks would lose the close its frame's
// button sends: the toolkit drops closes to blocked windows. On X11 the alerts
// over the window give way first (as if dismissed), so one click still closes the
// window and a message can never keep it open. A question that waits for an
// answer (marked with `keepOpenProperty`) stays: a second click on the frame's
// button must not take back the question the first one asked.
//
// Thread: main (native events arrive on the GUI thread).

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace qv {

class CloseThroughAlerts : public QAbstractNativeEventFilter {
 public:
  // Installs itself for `window` on the application; removed when destroyed.
  explicit CloseThroughAlerts(QWidget& window);
  ~CloseThroughAlerts() override;
  CloseThroughAlerts(const CloseThroughAlerts&) = delete;
  CloseThroughAlerts& operator=(const CloseThroughAlerts&) = delete;

  // The dynamic property that marks a dialog the close leaves open.
  static constexpr const char* keepOpenProperty = "qvKeepsOpenOnWindowClose";

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void dismissAlerts();

  QPointer<QWidget> window_;
  uint32_t protocols_ = 0;
  uint32_t deleteWindow_ = 0;
};

}  // namespace qv
