// camera_wire_probe MODE SOCKET: one question to the camera daemon, so that
// tests can ask as another user.
//   query  send a QueryMessage        hello  share frame slots and say Hello
// Exit 0 when the daemon answered with a status, 3 when it closed the
// connection without one, 4 when the socket could not be reached, 2 on misuse.

#include "WireClient.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "query") != 0 && std::strcmp(argv[1], "hello") != 0)) {
    std::fprintf(stderr, "usage: %s query|hello SOCKET\n", argv[0]);
    return 2;
  }
  qv::test::WireClient client;
  if (!client.connect(argv[2])) return 4;
  const bool answered = std::strcmp(argv[1], "query") == 0 ? client.query().has_value() : client.hello().has_value();
  if (answered) return 0;
  return client.closedByDaemon() ? 3 : 5;
}
