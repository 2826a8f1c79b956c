#pragma once
// A file manager on a test's session bus: answers ShowItems on
// org.freedesktop.FileManager1 as a file manager would, keeping each call.
// Main thread (calls arrive on the connection's event loop).

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <vector>

namespace qv::test {

class FileManagerPeer : public QDBusVirtualObject {
 public:
  std::vector<QDBusMessage> calls;

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QLatin1String("org.freedesktop.FileManager1") ||
        message.member() != QLatin1String("ShowItems"))
      return false;
    calls.push_back(message);
    connection.send(message.createReply());
    return true;
  }
};

}  // namespace qv::test
