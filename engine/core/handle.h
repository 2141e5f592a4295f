#pragma once
// Weak references that read as empty once their object is gone.
#include <memory>

namespace qx {

/// Shared liveness flag: the owner clears it when it dies; weak references keep it alive.
struct LifeToken {
  bool alive = true;
};
using LifeRef = std::shared_ptr<LifeToken>;

/// Anything that hands out weak references carries a token.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<LifeToken>()) {}
  Lifetime(const Lifetime&) : token_(std::make_shared<LifeToken>()) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() { token_->alive = false; }
  const LifeRef& Token() const { return token_; }
  bool Alive() const { return token_->alive; }
  void MarkDead() { token_->alive = false; }

 private:
  LifeRef token_;
};

/// A weak pointer to an object deriving from Lifetime. Never dangles: reads as null after death.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p) { Reset(p); }
  template <class U>
  Weak(const Weak<U>& o) : ptr_(o.GetUnchecked()), token_(o.TokenRef()) {}
  void Reset(T* p = nullptr) {
    ptr_ = p;
    token_ = p ? p->Token() : nullptr;
  }
  T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Weak& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  T* GetUnchecked() const { return ptr_; }
  const LifeRef& TokenRef() const { return token_; }

 private:
  T* ptr_ = nullptr;
  LifeRef token_;
};

}  // namespace qx
