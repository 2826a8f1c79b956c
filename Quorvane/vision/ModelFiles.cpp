#include "vision/ModelFiles.h"

#include <QDir>

#include <new>

#include "platform/Paths.h"
#include "vision/TfliteReader.h"

namespace qv {

QString modelsFolder() {
  const QString overridden = qEnvironmentVariable("QV_MODELS_DIR");
  if (!overridden.isEmpty()) return overridden;
  return QDir(applicationDataFolder()).filePath(QStringLiteral("models"));
}

ImportedNet loadModel(const QString& folder, const QString& fileName) {
  return loadModelFile(QDir(folder).filePath(fileName).toStdString());
}

ImportedNet importChecked(const TfliteModel& model) {
  try {
    ImportedNet net = TfliteImporter::import(model);
    const auto& s = net.inputShape;
    const int size[4] = {1, s[3], s[1], s[2]};
    const auto outs = net.run(cv::Mat(4, size, CV_32F, cv::Scalar(0)));
    for (size_t i = 0; i < outs.size(); ++i) {
      if (outs[i].total() != TfliteModel::elementCount(TfliteTensor{net.outputShapes[i], 0, 0, {}}))
        throw ModelError("output " + std::to_string(i) + " has an unexpected size");
    }
    return net;
  } catch (const ModelError&) {
    throw;
  } catch (const cv::Exception& e) {
    throw ModelError(std::string("OpenCV refused the model: ") + e.what());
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
    throw ModelError(what.rfind(path, 0) == 0 ? what : path + ": " + what);
  } catch (const cv::Exception& e) {
    throw ModelError(path + ": OpenCV refused the model: " + e.what());
  } catch (const std::bad_alloc&) {
    throw ModelError(path + ": not enough memory to load the model");
  } catch (const std::exception& e) {
    throw ModelError(path + ": " + e.what());
  }
}

}  // namespace qv
