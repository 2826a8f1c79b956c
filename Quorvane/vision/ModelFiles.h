#pragma once
// Where the vision models live and how one is loaded: read, imported and tried once
// on a blank picture, so a model whose shapes don't hold together is refused at
// load time rather than on a camera frame. Every failure, running out of memory
// included, comes out as a ModelError, so a damaged or hostile file leaves the
// effect unavailable. Any thread.

#include <QString>
#include <string>

#include "vision/TfliteImporter.h"

namespace qv {

// The models folder: $QV_MODELS_DIR when set, else "models" in the application's
// data folder (where scripts/install-models.sh puts them).
QString modelsFolder();

// The network in `fileName` inside `folder`; throws ModelError with the file named.
ImportedNet loadModel(const QString& folder, const QString& fileName);

// The same for a full path.
ImportedNet loadModelFile(const std::string& path);

// Imports a model already read and tries it once on a blank picture; throws
// ModelError. The network's plan() makes further runtimes for other threads.
ImportedNet importChecked(const TfliteModel& model);

namespace modelFile {
inline constexpr const char* selfieGeneral = "selfie_segmentation.tflite";
inline constexpr const char* selfieLandscape = "selfie_segmentation_landscape.tflite";
inline constexpr const char* faceShortRange = "face_detection_short_range.tflite";
inline constexpr const char* faceFullRange = "face_detection_full_range.tflite";
}  // namespace modelFile

}  // namespace qv
