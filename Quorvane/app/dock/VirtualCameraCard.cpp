/*
 * Shows whether the virtual camera is on and lets the user switch it and choose its framing. The
 * look is worked out from two flags, the switch in the status and the refusal reported by the
 * camera control, and is built again when the status or the settings change. A click only passes
 * the opposite of the current switch to the callback. The framing menu writes straight to the
 * document's settings, so it works the same with the camera on or off.
 */
#include "app/dock/VirtualCameraCard.h"

#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/dock/DockSymbol.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "engine/VirtualCameraControl.h"
#include "platform/Localization.h"

#include <QActionGroup>
#include <QMenu>
#include <QPainter>

namespace qv {

namespace {

constexpr double symbolPoints = 16;

// The title stays a plain untranslated string so that the table can be constexpr; makeMenu
// translates it when the menu is built.
struct FitChoice {
  VirtualCameraFit fit;
  const char* title;
};
// The menu lists the choices in this order.
constexpr FitChoice fitChoices[] = {{VirtualCameraFit::full, "Full frame"},
                                    {VirtualCameraFit::center43, "Safe center (4:3)"}};

void paintKnob(const StudioStatus& status, QPainter& painter, const QWidget& knob, const QRectF& bounds) {
  const bool on = status.virtualCameraOn();
  painter.setPen(Qt::NoPen);
  painter.setBrush((on ? Palette::accent : Palette::control).resolve(knob));
  painter.drawEllipse(bounds);
  drawDockSymbol(painter, DockSymbol::video, bounds.center(), symbolPoints,
                 (on ? Palette::onAccent : Palette::textSecondary).resolve(knob));
}

}  // namespace

// The state word follows the switch alone, and a refusal shows only in the detail line and only
// while on. So on with refused reads "On air" with the other program's message, while off with
// refused looks the same as plain off.
CardLook VirtualCameraCard::look(bool on, bool refused) {
  CardLook look;
  OutputCard::Content& c = look.content;
  c.title = localized(QStringLiteral("Virtual camera"));
  c.state = localized(on ? QStringLiteral("On air") : QStringLiteral("Off"));
  // While the daemon turns our frames away, the detail line says why nothing arrives.
  c.detail = on && refused ? QStringLiteral(QV_TEXT("Another program is sending to the virtual camera."))
                           : QStringLiteral(QV_TEXT("Shows up as a camera in any call app"));
  c.shortcut = QStringLiteral("Ctrl+Shift+V");
  c.active = on;
  c.accent = Palette::accent;
  c.accentSoft = Palette::accentText;
  look.accessibilityLabel = on ? QStringLiteral(QV_TEXT("Turn virtual camera off")) : QStringLiteral(QV_TEXT("Turn virtual camera on"));
  look.help = localized(on ? QStringLiteral("Stop sending the stage to call apps (Ctrl+Shift+V)")
                           : QStringLiteral("Send the stage to Zoom, Meet, Teams and other call apps as a webcam "
                                            "(Ctrl+Shift+V). Right-click for framing"));
  return look;
}

// The knob has no busy state, so its painter drops the turn it is given. It refers to the status
// directly, which therefore has to outlive the card.
VirtualCameraCard::VirtualCameraCard(const StudioStatus& status, const VirtualCameraControl& camera,
                                     StageDocument& document, std::function<void(bool on)> switchOn,
                                     QWidget* parent)
    : DockCard([&status](QPainter& painter, const QWidget& knob, const QRectF& bounds,
                         double) { paintKnob(status, painter, knob, bounds); },
               parent),
      status_(status),
      camera_(camera),
      document_(document),
      switchOn_(std::move(switchOn)) {
  // The switch and whether another program holds the camera.
  refreshOn(&status_, &StudioStatus::virtualCameraChanged);
  refreshOnSettings(document_);
  // Has to come after the members are set, since look() reads both the status and the camera.
  refresh();
}

CardLook VirtualCameraCard::look() const { return look(status_.virtualCameraOn(), camera_.isRefused()); }

// The engine's observer of the switch starts or stops the camera.
void VirtualCameraCard::act() { switchOn_(!status_.virtualCameraOn()); }

std::unique_ptr<QMenu> VirtualCameraCard::makeMenu() {
  auto menu = std::make_unique<QMenu>(this);
  QMenu* framing = menu->addMenu(literalText(localized(QStringLiteral("Framing for call apps"))));
  framing->menuAction()->setToolTip(localized(QStringLiteral("How the stage is fitted into the camera frame call apps expect")));
  // Qt menus don't show the tooltips of their actions unless told to, and the tip set on the
  // framing entry would stay unseen.
  menu->setToolTipsVisible(true);
  // An action group is exclusive by default, so checking one framing unchecks the other. The
  // submenu owns it and takes it along when the menu goes.
  auto* group = new QActionGroup(framing);
  // Read once for each menu, so the check mark shows the setting as it was when the menu was
  // built.
  const VirtualCameraFit current = document_.settings().virtualCameraFit;
  for (const FitChoice& choice : fitChoices) {
    QAction* item = framing->addAction(literalText(localized(QString::fromUtf8(choice.title))));
    item->setCheckable(true);
    item->setChecked(choice.fit == current);
    group->addAction(item);
    // The fit is captured by value, since the loop variable is gone by the time an item is chosen.
    connect(item, &QAction::triggered, this, [this, fit = choice.fit] {
      document_.edit(localized(QStringLiteral("Virtual Camera Framing")),
                              [fit](StudioSettings& s) { s.virtualCameraFit = fit; });
    });
  }
  return menu;
}

}  // namespace qv
