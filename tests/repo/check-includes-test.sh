#!/usr/bin/env bash
# Runs scripts/check-includes.sh on small trees made here, one per case: includes
# that point down pass, upward and sideways ones fail with the offending line.
set -euo pipefail
checker=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=planted-tree.sh
source "$(dirname "$0")/planted-tree.sh"

# expect NAME pass|fail MESSAGE FILE=LINE...  (MESSAGE: a text the output must hold)
expect() {
  local name=$1 want=$2 message=$3
  shift 3
  local tree="$work/$name"
  mkdir -p "$tree/Quorvane/platform"
  echo '#pragma once' >"$tree/Quorvane/platform/Base.h"
  plant "$tree" "$@"
  judge "$name" "$want" "$message" "$tree"
}

expect down pass "every include points down" \
  'Quorvane/imaging/Image.h=#include "platform/Base.h"' \
  'Quorvane/media/Reader.cpp=#include "imaging/Image.h"' \
  'Quorvane/compositor/Frame.cpp=#include "media/Reader.h"' \
  'Quorvane/app/stage/Window.cpp=#include "compositor/Frame.h"' \
  'Quorvane/main.cpp=#include "app/stage/Window.h"'
expect same-folder-and-libraries pass "every include points down" \
  'Quorvane/imaging/Image.cpp=#include "Image.h"' \
  'Quorvane/imaging/Image.h=#include "nlohmann/json.hpp"' \
  'Quorvane/imaging/Image.h=#include <QImage>'
expect upward fail "Quorvane/imaging/Image.h:2: 'imaging' may not include \"compositor/Frame.h\"" \
  'Quorvane/imaging/Image.h=#include "platform/Base.h"' \
  'Quorvane/imaging/Image.h=#include "compositor/Frame.h"'
expect upward-with-spaces fail "'platform' may not include \"model/Scene.h\"" \
  'Quorvane/platform/Files.cpp=  #  include "model/Scene.h"'
expect sideways fail "'vision' may not include \"capture/CameraSource.h\"" \
  'Quorvane/vision/Mask.cpp=#include "capture/CameraSource.h"'
expect relative-upward fail "'platform' may not include \"../model/Scene.h\"" \
  'Quorvane/platform/Files.cpp=#include "../model/Scene.h"'
expect picker-over-platform pass "every include points down" \
  'Quorvane/capture/picker/Picker.cpp=#include "platform/Base.h"'
# The table holds the arrows in use: one that points down but is new fails.
expect arrow-not-in-use fail "'inspector' may not include \"imaging/Image.h\"" \
  'Quorvane/inspector/Tab.cpp=#include "imaging/Image.h"'
expect capture-under-picker fail "'capture' may not include \"capture/picker/Picker.h\"" \
  'Quorvane/capture/ScreenSource.cpp=#include "capture/picker/Picker.h"'
expect model-above-media fail "'model' may not include \"media/Reader.h\"" \
  'Quorvane/model/Scene.cpp=#include "media/Reader.h"'
expect camera-extension-below pass "every include points down" \
  'CameraExtension/Daemon.cpp=#include "platform/Base.h"'
expect camera-extension-imaging fail "'CameraExtension' may not include \"imaging/Image.h\"" \
  'CameraExtension/Daemon.cpp=#include "imaging/Image.h"'
expect camera-extension-upward fail "'CameraExtension' may not include \"model/Scene.h\"" \
  'CameraExtension/Daemon.cpp=#include "model/Scene.h"'
expect unknown-folder fail "folder 'gadgets' is not in the include table" \
  'Quorvane/gadgets/Gadget.cpp=#include "platform/Base.h"'
expect exception-is-one-file fail "'media' may not include \"model/StageOverlay.h\"" \
  'Quorvane/media/MediaProbe.h=#include "model/StageOverlay.h"' \
  'Quorvane/media/Other.h=#include "model/StageOverlay.h"'
# Inside app/ the views' folders have rows of their own, and point one way too.
expect app-views-down pass "every include points down" \
  'Quorvane/app/controls/Palette.h=#include "platform/Base.h"' \
  'Quorvane/app/studio/StudioView.cpp=#include "app/controls/Palette.h"' \
  'Quorvane/app/stage/inner/Strip.cpp=#include "app/controls/Palette.h"' \
  'Quorvane/app/MainWindow.cpp=#include "app/root/RootView.h"'
expect app-controls-upward fail "'app/controls' may not include \"app/studio/StudioView.h\"" \
  'Quorvane/app/controls/Palette.cpp=#include "app/studio/StudioView.h"'
expect app-views-sideways fail "'app/pickers' may not include \"app/inspector/InspectorForm.h\"" \
  'Quorvane/app/pickers/AspectPicker.cpp=#include "app/inspector/InspectorForm.h"'
expect app-views-relative-upward fail "'app/stage' may not include \"../studio/StudioView.h\"" \
  'Quorvane/app/stage/TakeStrip.cpp=#include "../studio/StudioView.h"'
expect app-view-over-the-app fail "'app/stage' may not include \"app/MainWindow.h\"" \
  'Quorvane/app/stage/CapturePrompt.cpp=#include "app/MainWindow.h"'
expect app-unknown-folder fail "folder 'app/gadgets' is not in the include table" \
  'Quorvane/app/gadgets/Gadget.cpp=#include "platform/Base.h"'
expect commented-out pass "every include points down" \
  'Quorvane/imaging/Image.h=// #include "compositor/Frame.h"'

# --stale names the table's arrows no include draws and fails; here only
# imaging's arrow to platform is drawn.
plant "$work/stale" 'Quorvane/platform/Base.h=#pragma once' 'Quorvane/imaging/Image.h=#include "platform/Base.h"'
status=0
out=$("$checker" --stale "$work/stale" 2>&1) || status=$?
if ((status == 0)) || [[ "$out" != *"media imaging"* || "$out" == *"imaging platform"* ]]; then
  echo "FAILED stale-arrows: expected a failure naming \"media imaging\" but not \"imaging platform\", got status $status:"
  echo "$out" | sed 's/^/    /'
  failed=$((failed + 1))
else
  echo "ok     stale-arrows"
fi

if ((failed > 0)); then
  echo "$failed include-check cases failed"
  exit 1
fi
