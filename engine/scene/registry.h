#pragma once
// The component registry: components register by type name at file scope and declare their
// bindable fields and callable methods once, in a static Bind(Binder&) beside the class.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"

namespace qx {

using Json = nlohmann::json;

/// Thrown by the loader with a message that names the file, object and field.
class BindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a field reader needs from the loader.
class BindContext {
 public:
  virtual ~BindContext() = default;
  std::string file;
  std::string objectPath;
  std::string field;
  Object* self = nullptr;
  Component* component = nullptr;

  [[noreturn]] void Fail(const std::string& what) const;
  /// Logs an error naming file, object and field, and goes on.
  void Complain(const std::string& what) const;
  /// A reference to an asset that is not there: refused while checking files (lint); while the
  /// game loads, logged and left to draw, play or clone nothing, where the game can still run.
  void MissingAsset(const std::string& what) const {
    if (strictAssets) Fail(what);
    Complain(what);
  }
  bool strictAssets = false;
  virtual bool HasSprite(const std::string& name) const = 0;
  virtual bool HasSound(const std::string& name) const = 0;
  virtual bool HasTemplate(const std::string& name) const = 0;
  /// Runs `fn` once every object of the file exists (references are resolved then).
  virtual void Defer(std::function<void()> fn) = 0;
  /// Object by name (nearest to `self` first) or slash path (a leading "/" anchors it at the
  /// root); nullptr when absent.
  virtual Object* ResolveObject(const std::string& ref) const = 0;
};

/// Names of an enumeration whose values run 0..N-1. Specialise with QX_ENUM_NAMES at global scope.
template <class E>
struct EnumTraits;

#define QX_ENUM_NAMES(E, ...)                                      \
  template <>                                                      \
  struct qx::EnumTraits<E> {                                       \
    static constexpr const char* names[] = {__VA_ARGS__};          \
    static constexpr int count = sizeof(names) / sizeof(names[0]); \
  }

template <class E>
const char* EnumName(E value) {
  int i = int(value);
  return i >= 0 && i < EnumTraits<E>::count ? EnumTraits<E>::names[i] : "?";
}
template <class E>
bool ParseEnum(const std::string& text, E& out) {
  for (int i = 0; i < EnumTraits<E>::count; ++i)
    if (text == EnumTraits<E>::names[i]) {
      out = E(i);
      return true;
    }
  return false;
}

/// Asset names checked against the manifests at load time.
struct SpriteRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const SpriteRef&) const = default;
};
struct SoundRef {
  std::string name;
  bool empty() const { return name.empty(); }
};
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
};

/// Reads one JSON value into a field. Specialised below for every bindable type.
template <class T, class = void>
struct FieldCodec;

struct MethodInfo {
  std::string name;
  /// Builds the call for a persistent listener; `arg` is the listener's fixed argument or null.
  std::function<std::function<void()>(Component&, const Json* arg, BindContext&)> make;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, BindContext&)> read;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  /// The type has an every-frame step of its own (see Component::NextDue).
  bool stepsEveryFrame = true;
  /// The type hears contacts that go on (OnTriggerStay2D, OnCollisionStay2D): each physics step
  /// calls it while a pair of its object touches.
  bool hearsStays = true;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
};

class Binder {
 public:
  explicit Binder(ComponentType& t) : type_(t) {}
  /// Declares a field bound by name from scene files. Works for fields of base classes too.
  template <class C, class M>
  Binder& Field(const char* name, M C::*member) {
    type_.fields.push_back({name, [member](Component& comp, const Json& j, BindContext& ctx) {
                              auto* c = dynamic_cast<C*>(&comp);
                              FieldCodec<M>::Read(j, c->*member, ctx);
                            }});
    return *this;
  }
  /// Declares a method that scene files can wire to events (buttons' clicks and the like).
  template <class C>
  Binder& Method(const char* name, void (C::*fn)()) {
    type_.methods.push_back({name, [fn](Component& comp, const Json*, BindContext&) -> std::function<void()> {
                               auto* c = dynamic_cast<C*>(&comp);
                               return [c, fn] { (c->*fn)(); };
                             }});
    return *this;
  }
  template <class C, class A>
  Binder& Method(const char* name, void (C::*fn)(A)) {
    using Arg = std::decay_t<A>;
    type_.methods.push_back({name, [fn](Component& comp, const Json* arg, BindContext& ctx) -> std::function<void()> {
                               auto* c = dynamic_cast<C*>(&comp);
                               if (!arg) ctx.Fail("method needs an \"arg\"");
                               auto value = std::make_shared<Arg>();
                               FieldCodec<Arg>::Read(*arg, *value, ctx);
                               return [c, fn, value] { (c->*fn)(*value); };
                             }});
    return *this;
  }

 private:
  ComponentType& type_;
};

struct ComponentRegistry {
  static ComponentRegistry& Get();

  template <class T>
  bool Register(const char* name) {
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->type = typeid(T);
    t->create = [] { return std::unique_ptr<Component>(new T()); };
    // Found from the class itself, so no polling component can forget to say it polls.
    using Step = void (Component::*)();
    t->stepsEveryFrame = !std::is_same_v<decltype(&T::OnUpdate), Step> ||
                         !std::is_same_v<decltype(&T::OnLateUpdate), Step> ||
                         !std::is_same_v<decltype(&T::OnFixedUpdate), Step>;
    t->hearsStays = !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)> ||
                    !std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>;
    Binder b(*t);
    if constexpr (requires(Binder & bb) { T::Bind(bb); }) T::Bind(b);
    Add(std::move(t));
    return true;
  }
  const ComponentType* Find(const std::string& name) const;
  const ComponentType* Find(std::type_index type) const;
  std::vector<const ComponentType*> All() const;
  /// Creates a component by type name, with its type set; nullptr for unknown names.
  std::unique_ptr<Component> Create(const std::string& name) const;
  static void SetType(Component& c, const ComponentType* t) { c.type_ = t; }

 private:
  void Add(std::unique_ptr<ComponentType> t);
  std::map<std::string, std::unique_ptr<ComponentType>> byName_;
  std::map<std::type_index, const ComponentType*> byType_;
};

/// Registers a component class under its own name (at file scope in its .cpp).
#define QX_COMPONENT(T) \
  [[maybe_unused]] static const bool qx_registered_##T = ::qx::ComponentRegistry::Get().Register<T>(#T)

}  // namespace qx

#include "engine/scene/codecs.h"
