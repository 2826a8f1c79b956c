// Keychain against a real Secret Service (gnome-keyring-daemon on a private session
// bus, started by scripts/with-secret-service.sh). The keyring is inspected through
// the Secret Service's own D-Bus interface and secret-tool, never through Keychain.
#include "platform/Keychain.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// The Secret Service's secret struct (oayays), used to unlock the keyring again.
struct ServiceSecret {
  QDBusObjectPath session;
  QByteArray parameters;
  QByteArray value;
  QString contentType;
};

}  // namespace

Q_DECLARE_METATYPE(ServiceSecret)

QDBusArgument& operator<<(QDBusArgument& arg, const ServiceSecret& s) {
  arg.beginStructure();
  arg << s.session << s.parameters << s.value << s.contentType;
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, ServiceSecret& s) {
  arg.beginStructure();
  arg >> s.session >> s.parameters >> s.value >> s.contentType;
  arg.endStructure();
  return arg;
}

namespace qv {
namespace {

using namespace std::chrono_literals;

const QString secretsName = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString loginCollection = QStringLiteral("/org/freedesktop/secrets/collection/login");

QDBusMessage callService(const QString& interface, const QString& method, const QVariantList& args) {
  QDBusMessage msg = QDBusMessage::createMethodCall(secretsName, servicePath, interface, method);
  msg.setArguments(args);
  return QDBusConnection::sessionBus().call(msg, QDBus::Block, 10000);
}

// Items the keyring holds for one account of our service, locked or not.
int storedItemCount(const QString& account) {
  const QMap<QString, QString> attributes{{QStringLiteral("server"), QString::fromLatin1(Keychain::service)},
                                          {QStringLiteral("user"), account}};
  const QDBusMessage reply =
      callService(serviceInterface, QStringLiteral("SearchItems"), {QVariant::fromValue(attributes)});
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  if (reply.arguments().size() != 2) return -1;
  const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
  const auto locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
  return int(unlocked.size() + locked.size());
}

void setDefaultAlias(const QString& collection) {
  const QDBusMessage reply = callService(serviceInterface, QStringLiteral("SetAlias"),
                                         {QStringLiteral("default"), QVariant::fromValue(QDBusObjectPath(collection))});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

void lockKeyring() {
  const QDBusMessage reply = callService(serviceInterface, QStringLiteral("Lock"),
                                         {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(loginCollection)})});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

// Without a display no unlock prompt can appear, so this goes through gnome-keyring's
// master-password call over a plain (unencrypted, same-process) session.
void unlockKeyring() {
  const QDBusMessage opened = callService(serviceInterface, QStringLiteral("OpenSession"),
                                          {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
  ASSERT_EQ(opened.type(), QDBusMessage::ReplyMessage) << opened.errorMessage().toStdString();
  ASSERT_EQ(opened.arguments().size(), 2);
  ServiceSecret secret{opened.arguments().at(1).value<QDBusObjectPath>(), QByteArray(),
                       qgetenv("QV_SECRET_SERVICE_PASSWORD"), QStringLiteral("text/plain")};
  const QDBusMessage reply =
      callService(QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
                  QStringLiteral("UnlockWithMasterPassword"),
                  {QVariant::fromValue(QDBusObjectPath(loginCollection)), QVariant::fromValue(secret)});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

// Stores raw bytes the way QtKeychain stores text, bypassing Keychain.
void plantItem(const QString& account, const QByteArray& bytes) {
  QProcess tool;
  tool.start(QStringLiteral("secret-tool"),
             {QStringLiteral("store"), QStringLiteral("--label=planted"), QStringLiteral("xdg:schema"),
              QStringLiteral("org.qt.keychain"), QStringLiteral("user"), account, QStringLiteral("server"),
              QString::fromLatin1(Keychain::service), QStringLiteral("type"), QStringLiteral("plaintext")});
  ASSERT_TRUE(tool.waitForStarted(5000));
  tool.write(bytes);
  tool.closeWriteChannel();
  ASSERT_TRUE(tool.waitForFinished(10000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

class KeychainTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qDBusRegisterMetaType<QMap<QString, QString>>();
    qDBusRegisterMetaType<ServiceSecret>();
  }

  void SetUp() override {
    sandbox_ = qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX");
    ASSERT_FALSE(sandbox_.isEmpty()) << "run through scripts/with-secret-service.sh, never against a real keyring";
  }

  QString sandbox_;
};

TEST_F(KeychainTest, ReadingAnAccountNeverSavedGivesEmptyText) {
  EXPECT_EQ(Keychain::read(QStringLiteral("never.saved")), QString());
  EXPECT_EQ(storedItemCount(QStringLiteral("never.saved")), 0);
}

TEST_F(KeychainTest, SavedTextReadsBackExactly) {
  struct Case {
    const char* account;
    QString value;
  };
  const std::vector<Case> cases{
      {"roundtrip.ascii", QStringLiteral("live_1234-abcd")},
      {"roundtrip.accents", QStringLiteral("Schlüssel-ÄÖÜß-çñ")},
      {"roundtrip.scripts", QStringLiteral("鍵-ключ-مفتاح-🔑")},
      {"roundtrip.spaces", QStringLiteral("  leading and trailing  \ttab\nnewline ")},
      {"roundtrip.long", QString(4096, u'x') + QStringLiteral("end")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    const QString account = QString::fromLatin1(c.account);
    ASSERT_TRUE(Keychain::save(c.value, account));
    EXPECT_EQ(Keychain::read(account), c.value);
    EXPECT_EQ(storedItemCount(account), 1);
  }
}

TEST_F(KeychainTest, SavingAgainReplacesTheOneItem) {
  const QString account = QStringLiteral("streamKey.youtube");
  ASSERT_TRUE(Keychain::save(QStringLiteral("first-key"), account));
  ASSERT_TRUE(Keychain::save(QStringLiteral("second-key"), account));
  EXPECT_EQ(Keychain::read(account), QStringLiteral("second-key"));
  EXPECT_EQ(storedItemCount(account), 1);
}

TEST_F(KeychainTest, SavingEmptyTextDeletesTheItem) {
  const QString account = QStringLiteral("youtube.refreshToken");
  ASSERT_TRUE(Keychain::save(QStringLiteral("refresh-token"), account));
  ASSERT_EQ(storedItemCount(account), 1);

  EXPECT_TRUE(Keychain::save(QString(), account));
  EXPECT_EQ(storedItemCount(account), 0);
  EXPECT_EQ(Keychain::read(account), QString());

  // Clearing a secret that is already gone is no failure (sign-out twice).
  EXPECT_TRUE(Keychain::save(QString(), account));
}

TEST_F(KeychainTest, AccountsDifferingOnlyInSuffixAreIndependent) {
  const QString youtube = QStringLiteral("streamKey.youtube");
  const QString twitch = QStringLiteral("streamKey.twitch");
  ASSERT_TRUE(Keychain::save(QStringLiteral("yt-key"), youtube));
  ASSERT_TRUE(Keychain::save(QStringLiteral("tw-key"), twitch));
  EXPECT_EQ(Keychain::read(youtube), QStringLiteral("yt-key"));
  EXPECT_EQ(Keychain::read(twitch), QStringLiteral("tw-key"));

  ASSERT_TRUE(Keychain::save(QString(), twitch));
  EXPECT_EQ(Keychain::read(youtube), QStringLiteral("yt-key"));
  EXPECT_EQ(Keychain::read(twitch), QString());
}

TEST_F(KeychainTest, StoredBytesThatAreNotUtf8ReadWithReplacementCharacters) {
  const QString account = QStringLiteral("planted.invalid");
  plantItem(account, QByteArray("ke\xff" "y\xc3", 5));
  EXPECT_EQ(Keychain::read(account), QStringLiteral("ke\uFFFDy\uFFFD"));
}

// New items go to the "default" collection while the old item lives in "login"; with
// the alias gone the write fails, and the old secret must still be there to read.
TEST_F(KeychainTest, SaveThatCannotWriteReportsFalseAndKeepsTheOldSecret) {
  const QString account = QStringLiteral("streamKey.custom");
  ASSERT_TRUE(Keychain::save(QStringLiteral("old-stream-key"), account));

  setDefaultAlias(QStringLiteral("/"));
  const bool saved = Keychain::save(QStringLiteral("new-stream-key"), account);
  const QString readWhileBroken = Keychain::read(account);
  setDefaultAlias(loginCollection);

  EXPECT_FALSE(saved);
  EXPECT_EQ(readWhileBroken, QStringLiteral("old-stream-key"));
  EXPECT_EQ(storedItemCount(account), 1);
}

// A locked keyring refuses both writing and deleting; neither may report success.
TEST_F(KeychainTest, LockedKeyringFailsSavesAndDeletesAndKeepsTheSecret) {
  const QString account = QStringLiteral("drovikAPIKey");
  ASSERT_TRUE(Keychain::save(QStringLiteral("old-api-key"), account));

  lockKeyring();
  const bool replaced = Keychain::save(QStringLiteral("new-api-key"), account);
  const bool deleted = Keychain::save(QString(), account);
  const QString readWhileLocked = Keychain::read(account);
  unlockKeyring();

  EXPECT_FALSE(replaced);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(readWhileLocked, QString());  // a read that fails looks like a missing secret
  EXPECT_EQ(Keychain::read(account), QStringLiteral("old-api-key"));
  EXPECT_EQ(storedItemCount(account), 1);
}

TEST_F(KeychainTest, CallsFromThreadsWithoutEventLoopsAllComplete) {
  constexpr int threadCount = 6;
  std::vector<QString> readBack(threadCount);
  std::vector<char> saved(threadCount, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < threadCount; ++i) {
    threads.emplace_back([i, &readBack, &saved] {
      const QString account = QStringLiteral("thread.%1").arg(i);
      saved[i] = Keychain::save(QStringLiteral("value-%1-ü").arg(i), account);
      readBack[i] = Keychain::read(account);
    });
  }
  for (auto& t : threads) t.join();
  for (int i = 0; i < threadCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(saved[i]);
    EXPECT_EQ(readBack[i], QStringLiteral("value-%1-ü").arg(i));
  }
}

// A keyring that stops answering (here: the daemon is stopped) must not hang the
// caller, and a save the caller was told failed must not land later.
TEST_F(KeychainTest, StalledKeyringTimesOutAndDropsTheUnstartedSave) {
  const QString account = QStringLiteral("pelmora-api-token");
  ASSERT_TRUE(Keychain::save(QStringLiteral("token-before"), account));

  const auto reply = QDBusConnection::sessionBus().interface()->servicePid(secretsName);
  ASSERT_TRUE(reply.isValid());
  const pid_t daemon = pid_t(reply.value());
  ASSERT_GT(daemon, 0);

  const auto savedTimeout = Keychain::timeout();
  Keychain::setTimeout(300ms);
  ASSERT_EQ(::kill(daemon, SIGSTOP), 0);
  QElapsedTimer elapsed;
  elapsed.start();
  const QString stalledRead = Keychain::read(account);  // sent, then abandoned
  const bool stalledSave = Keychain::save(QStringLiteral("token-after"), account);  // queued, then abandoned
  const qint64 waited_ms = elapsed.elapsed();
  ::kill(daemon, SIGCONT);
  Keychain::setTimeout(savedTimeout);

  EXPECT_EQ(stalledRead, QString());
  EXPECT_FALSE(stalledSave);
  EXPECT_LT(waited_ms, 10000) << "the calls waited for the keyring instead of timing out";

  EXPECT_EQ(Keychain::read(account), QStringLiteral("token-before"));
  EXPECT_EQ(storedItemCount(account), 1);
}

// Views ask for keys on every repaint: after the first ask the answer comes from
// memory, even when the item changed behind the program's back or the keyring is
// locked; a read, a save or a delete the keyring answers replaces it.
TEST_F(KeychainTest, CachedAnswersFromMemoryUntilTheKeyringAnswersAgain) {
  const QString account = QStringLiteral("streamKey.twitch.cached");
  plantItem(account, "first-key");
  EXPECT_EQ(Keychain::cached(account), QStringLiteral("first-key"));

  plantItem(account, "changed-outside");
  lockKeyring();
  const QString whileLocked = Keychain::cached(account);
  unlockKeyring();
  EXPECT_EQ(whileLocked, QStringLiteral("first-key"));
  EXPECT_EQ(Keychain::cached(account), QStringLiteral("first-key"));

  EXPECT_EQ(Keychain::read(account), QStringLiteral("changed-outside"));
  EXPECT_EQ(Keychain::cached(account), QStringLiteral("changed-outside"));

  ASSERT_TRUE(Keychain::save(QStringLiteral("saved-key"), account));
  EXPECT_EQ(Keychain::cached(account), QStringLiteral("saved-key"));
  ASSERT_TRUE(Keychain::save(QString(), account));
  EXPECT_EQ(Keychain::cached(account), QString());
}

// A save the keyring refused leaves the remembered key as it was; a first ask
// that failed is remembered as "" (no second wait) until the keyring answers.
TEST_F(KeychainTest, CachedKeepsOnlyWhatTheKeyringAccepted) {
  const QString kept = QStringLiteral("streamKey.facebook.cached");
  ASSERT_TRUE(Keychain::save(QStringLiteral("kept-key"), kept));
  const QString askedWhileLocked = QStringLiteral("streamKey.tiktok.cached");
  plantItem(askedWhileLocked, "tiktok-key");

  lockKeyring();
  EXPECT_FALSE(Keychain::save(QStringLiteral("refused-key"), kept));
  EXPECT_EQ(Keychain::cached(askedWhileLocked), QString());
  unlockKeyring();

  EXPECT_EQ(Keychain::cached(kept), QStringLiteral("kept-key"));
  EXPECT_EQ(Keychain::cached(askedWhileLocked), QString());
  EXPECT_EQ(Keychain::read(askedWhileLocked), QStringLiteral("tiktok-key"));
  EXPECT_EQ(Keychain::cached(askedWhileLocked), QStringLiteral("tiktok-key"));
}

// Preloading returns at once and fills the cache in the background, so the first
// repaint finds the keys in memory (here: while the keyring is locked); an item
// gone since it was cached reads as gone.
TEST_F(KeychainTest, PreloadFillsTheCacheInTheBackground) {
  const QString present = QStringLiteral("streamKey.linkedin.preloaded");
  const QString absent = QStringLiteral("streamKey.instagram.preloaded");
  plantItem(present, "linkedin-key");
  plantItem(absent, "deleted-outside");
  ASSERT_EQ(Keychain::cached(absent), QStringLiteral("deleted-outside"));
  ASSERT_EQ(QProcess::execute(QStringLiteral("secret-tool"),
                              {QStringLiteral("clear"), QStringLiteral("user"), absent, QStringLiteral("server"),
                               QString::fromLatin1(Keychain::service)}),
            0);

  Keychain::preload({present, absent});
  // Jobs run in the order asked: once this read returns, the preload has finished.
  Keychain::read(QStringLiteral("preload.barrier"));
  lockKeyring();
  const QString presentWhileLocked = Keychain::cached(present);
  const QString absentWhileLocked = Keychain::cached(absent);
  unlockKeyring();

  EXPECT_EQ(presentWhileLocked, QStringLiteral("linkedin-key"));
  EXPECT_EQ(absentWhileLocked, QString());
}

// Runs last in this file: every test above wrote secrets.
TEST_F(KeychainTest, NoSecretReachesAPlainFile) {
  const QByteArray secret = QStringLiteral("plain-search-Sëcret-7f3a").toUtf8();
  ASSERT_TRUE(Keychain::save(QString::fromUtf8(secret), QStringLiteral("scan.account")));
  ASSERT_EQ(Keychain::read(QStringLiteral("scan.account")), QString::fromUtf8(secret));

  const QString keyring = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/keyrings/login.keyring");
  ASSERT_TRUE(QFileInfo(keyring).isFile()) << "the keyring is not stored where this test looks";

  int scanned = 0;
  QDirIterator it(sandbox_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!it.fileInfo().isFile()) continue;  // sockets
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    ++scanned;
    EXPECT_FALSE(file.readAll().contains(secret)) << "secret in plain text in " << path.toStdString();
  }
  EXPECT_GT(scanned, 0);
}

}  // namespace
}  // namespace qv
