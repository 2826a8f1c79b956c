// What any web page or program can hand over as a "quorvane" link: the text
// goes through the link reader. A crash or a sanitizer report is a finding, and
// so is a command read from another scheme, from a sign-in callback, or with a
// scene number below 1.
#include "engine/LinkCommand.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 4096)));
  const bool callback = qv::isSignInCallback(url);
  const std::optional<qv::LinkCommand> command = qv::linkCommand(url);
  if (callback && !url.startsWith(QStringLiteral("quorvane:"))) std::abort();
  if (!command) return 0;
  if (callback || !url.startsWith(QStringLiteral("quorvane:"))) std::abort();
  if (command->verb == qv::LinkVerb::scene && command->sceneNumber < 1) std::abort();
  return 0;
}
