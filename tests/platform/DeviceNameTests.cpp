// The computer's name for sign-ins when no hostname1 service answers.
#include "platform/DeviceName.h"

#include <QSysInfo>
#include <gtest/gtest.h>

TEST(DeviceName, WithoutASystemBusItIsTheHostName) {
  // Before anything here opens the system bus, point it nowhere.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quorvane-tests-have-no-system-bus");
  const QString name = qv::deviceName();
  EXPECT_FALSE(name.isEmpty());
  EXPECT_EQ(name, QSysInfo::machineHostName());
}
