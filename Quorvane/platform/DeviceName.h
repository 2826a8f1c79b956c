#pragma once
// The name this computer shows the user: the pretty host name that systemd's
// hostname1 service keeps (over the system D-Bus), else the host name.
//
// Thread: any (a blocking D-Bus call of at most a second).

#include <QString>

namespace qv {

QString deviceName();

}  // namespace qv
