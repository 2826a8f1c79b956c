#pragma once
// An optional value kept on the heap: one pointer wide when absent or present,
// for a large field that is rarely there (a std::optional would carry the whole
// value inline in every record). A plain value otherwise: copies are deep,
// equality compares the values, and it reads like std::optional (has_value,
// *, ->, value, value_or, reset, emplace, assignment from a value, from
// std::nullopt or from a std::optional) and converts to one. A moved-from box
// is empty. Any thread, as its value.

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace qv {

template <typename T> class BoxedOptional;

namespace boxed_detail {
template <typename U> struct IsOptionalLike : std::false_type {};
template <typename U> struct IsOptionalLike<std::optional<U>> : std::true_type {};
template <typename U> struct IsOptionalLike<BoxedOptional<U>> : std::true_type {};
// A plain value to hold: anything T is made from except another optional or nullopt.
template <typename T, typename U>
concept Holdable = std::is_constructible_v<T, U> && !IsOptionalLike<std::remove_cvref_t<U>>::value &&
                   !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> &&
                   !std::is_same_v<std::remove_cvref_t<U>, std::in_place_t>;
}  // namespace boxed_detail

template <typename T> class BoxedOptional {
 public:
  using value_type = T;

  BoxedOptional() noexcept = default;
  BoxedOptional(std::nullopt_t) noexcept {}
  template <typename U = T>
    requires boxed_detail::Holdable<T, U>
  BoxedOptional(U&& value) : box_(std::make_unique<T>(std::forward<U>(value))) {}
  template <typename U>
    requires std::is_constructible_v<T, const U&>
  BoxedOptional(const std::optional<U>& other) : box_(other ? std::make_unique<T>(*other) : nullptr) {}
  template <typename U>
    requires std::is_constructible_v<T, U&&>
  BoxedOptional(std::optional<U>&& other) : box_(other ? std::make_unique<T>(std::move(*other)) : nullptr) {}
  template <typename... Args>
  explicit BoxedOptional(std::in_place_t, Args&&... args) : box_(std::make_unique<T>(std::forward<Args>(args)...)) {}

  BoxedOptional(const BoxedOptional& other) : box_(other ? std::make_unique<T>(*other) : nullptr) {}
  BoxedOptional(BoxedOptional&&) noexcept = default;
  ~BoxedOptional() = default;

  BoxedOptional& operator=(const BoxedOptional& other) {
    if (this != &other) assignFrom(other.box_.get());
    return *this;
  }
  BoxedOptional& operator=(BoxedOptional&&) noexcept = default;
  BoxedOptional& operator=(std::nullopt_t) noexcept {
    reset();
    return *this;
  }
  template <typename U = T>
    requires boxed_detail::Holdable<T, U> && std::is_assignable_v<T&, U>
  BoxedOptional& operator=(U&& value) {
    if (box_) *box_ = std::forward<U>(value);
    else box_ = std::make_unique<T>(std::forward<U>(value));
    return *this;
  }
  template <typename U>
    requires std::is_constructible_v<T, const U&> && std::is_assignable_v<T&, const U&>
  BoxedOptional& operator=(const std::optional<U>& other) {
    if (!other) reset();
    else *this = *other;
    return *this;
  }
  template <typename U>
    requires std::is_constructible_v<T, U&&> && std::is_assignable_v<T&, U&&>
  BoxedOptional& operator=(std::optional<U>&& other) {
    if (!other) reset();
    else *this = std::move(*other);
    return *this;
  }

  // The value as a std::optional, for callers that keep or pass one.
  operator std::optional<T>() const { return box_ ? std::optional<T>(*box_) : std::nullopt; }

  bool has_value() const noexcept { return bool(box_); }
  explicit operator bool() const noexcept { return bool(box_); }

  T& operator*() & { return *box_; }
  const T& operator*() const& { return *box_; }
  T&& operator*() && { return std::move(*box_); }
  T* operator->() { return box_.get(); }
  const T* operator->() const { return box_.get(); }

  T& value() & {
    requireValue();
    return *box_;
  }
  const T& value() const& {
    requireValue();
    return *box_;
  }
  T&& value() && {
    requireValue();
    return std::move(*box_);
  }
  template <typename U> T value_or(U&& fallback) const& {
    return box_ ? *box_ : static_cast<T>(std::forward<U>(fallback));
  }

  void reset() noexcept { box_.reset(); }
  template <typename... Args> T& emplace(Args&&... args) {
    box_ = std::make_unique<T>(std::forward<Args>(args)...);
    return *box_;
  }
  void swap(BoxedOptional& other) noexcept { box_.swap(other.box_); }

  friend bool operator==(const BoxedOptional& a, const BoxedOptional& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  }
  friend bool operator==(const BoxedOptional& a, std::nullopt_t) noexcept { return !a; }
  template <typename U> friend bool operator==(const BoxedOptional& a, const std::optional<U>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  }
  template <typename U>
    requires(!boxed_detail::IsOptionalLike<U>::value && !std::is_same_v<U, std::nullopt_t> &&
             requires(const T& t, const U& u) { bool(t == u); })
  friend bool operator==(const BoxedOptional& a, const U& b) {
    return a && *a == b;
  }

 private:
  void requireValue() const {
    if (!box_) throw std::bad_optional_access();
  }
  void assignFrom(const T* value) {
    if (!value) reset();
    else if (box_) *box_ = *value;  // keeps the allocation
    else box_ = std::make_unique<T>(*value);
  }

  std::unique_ptr<T> box_;
};

}  // namespace qv
