// The settings pages' composition root: the one place of the pages that knows the
// engine, handing them its document and the live parts they use.
#include "app/settings/SettingsEnvironment.h"

#include "app/controls/WindowAlert.h"
#include "app/golive/StreamSetupView.h"
#include "app/inspector/InspectorView.h"
#include "engine/DesktopInput.h"
#include "engine/LiveStreamControl.h"
#include "engine/StudioEngine.h"
#include "engine/VirtualCameraControl.h"
#include "outputs/YouTubeLive.h"

namespace qv {

SettingsEnvironment settingsEnvironmentOf(StudioEngine& engine) {
  SettingsEnvironment e;
  e.document = &engine.document();
  e.live = &liveSideOf(engine);
  e.projects = &engine.projects();
  e.cameraExtension = &engine.virtualCamera().extensionManager();
  e.hotkeyFailures = [&engine] { return engine.desktopInput().hotkeyFailures(); };
  e.streamReady = [&engine](StreamPlatform platform) { return engine.liveStream().isReady(platform); };
  e.signOutOfYouTube = [&engine] {
    engine.liveStream().youTube().signOut();
    // The account is the stream control's: every view of it reads the signed-out state now.
    emit engine.liveStream().changed();
  };
  e.openStreamSetup = [&engine](QWidget* window) {
    auto* sheet = new StreamSetupView(engine.document(), engine.liveStream(), engine.status(), window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    openWindowAlert(*sheet, window);
  };
  return e;
}

}  // namespace qv
