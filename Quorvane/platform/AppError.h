#pragma once
// An error of the application's own domain "Quorvane": a small code and the
// ready-made sentence the views show.

#include <QString>

namespace qv {

struct AppError {
  static constexpr const char* domain = "Quorvane";
  int code = 0;
  QString description;

  friend bool operator==(const AppError&, const AppError&) = default;
};

}  // namespace qv
