// What any local program can send to the sign-in's loopback port: the request's
// first chunk goes through the receiver's parser and the answer is built for
// whatever it found. A crash or a sanitizer report is a finding, and so is an
// answer whose Content-Length doesn't match its page.
#include "outputs/LoopbackReceiver.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray request(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 16384)));
  const qv::RedirectParameters parameters = qv::LoopbackReceiver::parametersOf(request);
  const QByteArray answer = qv::LoopbackReceiver::responseFor(parameters);
  const qsizetype split = answer.indexOf("\r\n\r\n");
  const qsizetype at = answer.indexOf("Content-Length: ") + 16;
  const qsizetype length = answer.mid(at, answer.indexOf("\r\n", at) - at).toLongLong();
  if (split < 0 || length != answer.size() - split - 4) std::abort();
  return 0;
}
