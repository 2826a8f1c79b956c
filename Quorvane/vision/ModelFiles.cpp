/*
 * Finds the models folder and turns a model file into a network that has already run once. Loading
 * goes from folder and name to a full path, then read, import and trial run; each layer turns
 * other exceptions into ModelError, and the outer one adds the path.
 */
#include "vision/ModelFiles.h"

#include <QDir>

#include <new>

#include "platform/Paths.h"
#include "vision/TfliteReader.h"

namespace qv {

QString modelsFolder() {
  // A variable that is set but empty counts as unset.
  const QString overridden = qEnvironmentVariable("QV_MODELS_DIR");
  if (!overridden.isEmpty()) return overridden;
  return QDir(applicationDataFolder()).filePath(QStringLiteral("models"));
}

ImportedNet loadModel(const QString& folder, const QString& fileName) {
  return loadModelFile(QDir(folder).filePath(fileName).toStdString());
}

ImportedNet importChecked(const TfliteModel& model) {
  try {
    ImportedNet net(TfliteImporter::import(model));
    // The trial is a full run on zeros, so an error XNNPACK reports only when invoked also
    // surfaces here.
    const auto outs = net.run(std::vector<float>(net.input().size(), 0.f));
    for (size_t i = 0; i < outs.size(); ++i) {
      if (outs[i].size() != TfliteModel::elementCount(TfliteTensor{net.outputShapes()[i], 0, 0, {}}))
        throw ModelError("output " + std::to_string(i) + " has an unexpected size");
    }
    return net;
  } catch (const ModelError&) {
    // Passed on as it is, without the prefix the general handler adds.
    throw;
  } catch (const std::bad_alloc&) {
    throw ModelError("not enough memory to try the model");
  } catch (const std::exception& e) {
    throw ModelError(std::string("trying the model failed: ") + e.what());
  }
}

ImportedNet loadModelFile(const std::string& path) {
  try {
    return importChecked(TfliteReader::readFile(path));
  } catch (const ModelError& e) {
    const std::string what = e.what();
    // A message that already starts with the path isn't given it twice.
    throw ModelError(what.rfind(path, 0) == 0 ? what : path + ": " + what);
  } catch (const std::bad_alloc&) {
    throw ModelError(path + ": not enough memory to load the model");
  } catch (const std::exception& e) {
    throw ModelError(path + ": " + e.what());
  }
}

}  // namespace qv
