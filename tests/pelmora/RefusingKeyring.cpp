/*
 * Makes the Secret Service on the session bus refuse new items by moving its default alias for the
 * lifetime of one object.
 */
#include "RefusingKeyring.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace qv::test {

namespace {

// Points the keyring's "default" alias at `collection`; "/" leaves new items no collection.
void setDefaultAlias(const QString& collection) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
      QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SetAlias"));
  call.setArguments({QStringLiteral("default"), QVariant::fromValue(QDBusObjectPath(collection))});
  // Blocks for up to ten seconds, so the service has answered before a test goes on; an error
  // reply fails the test.
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

}  // namespace

RefusingKeyring::RefusingKeyring() { setDefaultAlias(QStringLiteral("/")); }
// Restores the fixed login collection, not whatever the alias named before.
RefusingKeyring::~RefusingKeyring() { setDefaultAlias(QStringLiteral("/org/freedesktop/secrets/collection/login")); }

}  // namespace qv::test
