#include "platform/Keychain.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMap>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace qv::Keychain {

namespace {

enum class Operation { read, write, remove };

// What the keyring last answered for each account; written on the keychain thread in
// the order the jobs finish, read from any thread.
std::mutex cacheMutex;
std::map<QString, QString> cache;

void remember(const QString& account, const QString& value) {
  std::lock_guard lock(cacheMutex);
  cache[account] = value;
}

void rememberIfUnknown(const QString& account, const QString& value) {
  std::lock_guard lock(cacheMutex);
  cache.try_emplace(account, value);
}

std::optional<QString> remembered(const QString& account) {
  std::lock_guard lock(cacheMutex);
  const auto it = cache.find(account);
  if (it == cache.end()) return std::nullopt;
  return it->second;
}

// One call's request and, once the keychain thread is done with it, its result.
struct Request {
  Operation operation;
  QString account;
  QString value;

  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool abandoned = false;  // the caller stopped waiting
  bool ok = false;
  QString text;

  bool isAbandoned() {
    std::lock_guard lock(mutex);
    return abandoned;
  }
  void complete(bool success, const QString& result) {
    {
      std::lock_guard lock(mutex);
      finished = true;
      ok = success;
      text = result;
    }
    done.notify_all();
  }
};

// libsecret's clear passes over items of a locked keyring and still reports success,
// so after a delete the Secret Service is asked whether an item (locked or not) is left.
// When it cannot be asked (a backend without the Secret Service) the job's word stands.
bool itemLeftBehind(const QString& account) {
  static const bool registered = [] {
    qDBusRegisterMetaType<QMap<QString, QString>>();
    return true;
  }();
  Q_UNUSED(registered);
  // QtKeychain's attributes: "server" is the service, "user" the account.
  const QMap<QString, QString> attributes{{QStringLiteral("server"), QString::fromLatin1(service)},
                                          {QStringLiteral("user"), account}};
  QDBusMessage search = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
      QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
  search << QVariant::fromValue(attributes);
  search.setAutoStartService(false);  // never start a keyring just to look
  const QDBusMessage reply = QDBusConnection::sessionBus().call(search, QDBus::Block, int(timeout().count()));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) return false;
  for (const QVariant& paths : reply.arguments())
    if (!qdbus_cast<QList<QDBusObjectPath>>(paths).isEmpty()) return true;
  return false;
}

// Lives on the keychain thread; runs one job at a time in arrival order and skips
// requests whose caller already gave up, so a save reported as failed never lands
// after a later one.
class Worker : public QObject {
 public:
  void enqueue(std::shared_ptr<Request> request) {
    queue_.push_back(std::move(request));
    runNext();
  }

 private:
  void runNext() {
    while (!busy_ && !queue_.empty()) {
      std::shared_ptr<Request> request = std::move(queue_.front());
      queue_.pop_front();
      if (request->isAbandoned()) continue;
      start(request);
    }
  }

  void start(const std::shared_ptr<Request>& request) {
    QKeychain::Job* job = makeJob(*request);
    busy_ = true;
    connect(job, &QKeychain::Job::finished, this, [this, request](QKeychain::Job* finishedJob) {
      finish(*request, finishedJob);
      busy_ = false;
      runNext();
    });
    job->start();
  }

  static QKeychain::Job* makeJob(const Request& request) {
    const QString serviceName = QString::fromLatin1(service);
    QKeychain::Job* job = nullptr;
    switch (request.operation) {
      case Operation::read:
        job = new QKeychain::ReadPasswordJob(serviceName);
        break;
      case Operation::write: {
        auto* write = new QKeychain::WritePasswordJob(serviceName);
        write->setTextData(request.value);
        job = write;
        break;
      }
      case Operation::remove:
        job = new QKeychain::DeletePasswordJob(serviceName);
        break;
    }
    job->setKey(request.account);
    job->setInsecureFallback(false);  // secrets never go to a settings file
    job->setAutoDelete(true);
    return job;
  }

  static void finish(Request& request, QKeychain::Job* job) {
    const QKeychain::Error error = job->error();
    switch (request.operation) {
      case Operation::read:
        if (error == QKeychain::NoError) {
          const QString text = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
          remember(request.account, text);
          request.complete(true, text);
        } else {
          if (error == QKeychain::EntryNotFound) remember(request.account, QString());
          request.complete(false, QString());
        }
        break;
      case Operation::write:
        if (error == QKeychain::NoError) remember(request.account, request.value);
        request.complete(error == QKeychain::NoError, QString());
        break;
      case Operation::remove: {
        const bool removed = (error == QKeychain::NoError || error == QKeychain::EntryNotFound) &&
                             !itemLeftBehind(request.account);
        if (removed) remember(request.account, QString());
        request.complete(removed, QString());
        break;
      }
    }
  }

  std::deque<std::shared_ptr<Request>> queue_;
  bool busy_ = false;
};

std::atomic<std::int64_t> timeoutMs{15000};

std::mutex threadMutex;
QThread* keychainThread = nullptr;
Worker* worker = nullptr;
bool stopped = false;

// Runs from ~QCoreApplication: the thread must end before static destruction, and
// nothing may start it again afterwards.
void stopThread() {
  std::lock_guard lock(threadMutex);
  stopped = true;
  if (!keychainThread) return;
  keychainThread->quit();
  keychainThread->wait();
  delete worker;
  delete keychainThread;
  worker = nullptr;
  keychainThread = nullptr;
}

Worker* sharedWorker() {
  std::lock_guard lock(threadMutex);
  if (stopped || !QCoreApplication::instance()) return nullptr;
  if (!keychainThread) {
    keychainThread = new QThread;
    keychainThread->setObjectName(QStringLiteral("digital.orvel.Quorvane.keychain"));
    worker = new Worker;
    worker->moveToThread(keychainThread);
    keychainThread->start();
    qAddPostRoutine(stopThread);
  }
  return worker;
}

struct Result {
  bool ok = false;
  QString text;
};

// Hands the request to the keychain thread; false when that thread is gone.
bool enqueue(const std::shared_ptr<Request>& request) {
  Worker* target = sharedWorker();
  if (!target) return false;
  QMetaObject::invokeMethod(target, [target, request] { target->enqueue(request); }, Qt::QueuedConnection);
  return true;
}

std::shared_ptr<Request> makeRequest(Operation operation, const QString& account, const QString& value = {}) {
  auto request = std::make_shared<Request>();
  request->operation = operation;
  request->account = account;
  request->value = value;
  return request;
}

Result run(Operation operation, const QString& account, const QString& value = {}) {
  const std::shared_ptr<Request> request = makeRequest(operation, account, value);
  if (!enqueue(request)) return {};

  std::unique_lock lock(request->mutex);
  if (!request->done.wait_for(lock, timeout(), [&] { return request->finished; })) {
    request->abandoned = true;
    return {};
  }
  return {request->ok, request->text};
}

}  // namespace

QString read(const QString& account) {
  if (account.isEmpty()) return {};
  const Result result = run(Operation::read, account);
  return result.ok ? result.text : QString();
}

bool save(const QString& value, const QString& account) {
  if (account.isEmpty()) return false;
  return run(value.isEmpty() ? Operation::remove : Operation::write, account, value).ok;
}

QString cached(const QString& account) {
  if (account.isEmpty()) return {};
  if (const auto value = remembered(account)) return *value;
  const QString value = read(account);
  // A failed read left nothing behind; remember it so the next ask doesn't wait again.
  rememberIfUnknown(account, value);
  return value;
}

void preload(const QStringList& accounts) {
  for (const QString& account : accounts)
    if (!account.isEmpty()) enqueue(makeRequest(Operation::read, account));
}

std::chrono::milliseconds timeout() { return std::chrono::milliseconds(timeoutMs.load()); }

void setTimeout(std::chrono::milliseconds value) { timeoutMs.store(value.count()); }

}  // namespace qv::Keychain
