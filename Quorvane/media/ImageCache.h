#pragma once
// Pictures kept in memory by key, up to a count and a number of bytes; past
// either, the least recently used go first. Reading one counts as using it.
//
// Thread: any; every call takes the cache's own lock.

#include <QHash>
#include <QImage>
#include <QString>

#include <cstddef>
#include <limits>
#include <list>
#include <mutex>
#include <optional>

namespace qv {

class ImageCache {
 public:
  struct Limits {
    int count = std::numeric_limits<int>::max();
    std::size_t bytes = std::numeric_limits<std::size_t>::max();
  };
  explicit ImageCache(Limits limits) : limits_(limits) {}

  void store(const QString& key, const QImage& image);
  std::optional<QImage> find(const QString& key);
  void drop(const QString& key);
  int count() const;
  std::size_t bytes() const;

 private:
  struct Entry {
    QImage image;
    std::list<QString>::iterator place;
  };
  void dropLocked(const QString& key);

  const Limits limits_;
  mutable std::mutex mutex_;
  QHash<QString, Entry> entries_;
  std::list<QString> order_;  // most recently used first
  std::size_t bytes_ = 0;
};

}  // namespace qv
