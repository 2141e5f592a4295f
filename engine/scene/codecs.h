/*
 * Turns one JSON value into one C++ field, with the reader picked at compile time by the field's
 * type. A reader checks the value's shape first and reports a mismatch through the BindContext,
 * which carries the file, object path and field name being read. The statements after a Fail rely
 * on it not returning. Arrays recurse into the reader of their element type, and object references
 * are put off through Defer, so a field's address has to stay the same until the deferred calls
 * have run.
 */
#pragma once
// Field readers for every bindable type: numbers, strings, bools, enums, vectors, colours,
// sprites, sounds, templates, references to objects or components, arrays, and events.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace qx {

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& out, BindContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + j.dump());
    out = j.get<bool>();
  }
};
// A number written with a fraction is refused even when its value is whole: 3 is accepted, 3.0 is
// not, because the JSON library stores it as a float.
template <>
struct FieldCodec<int> {
  static void Read(const Json& j, int& out, BindContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail("expected an integer, got " + j.dump());
    out = j.get<int>();
  }
};
template <>
struct FieldCodec<float> {
  static void Read(const Json& j, float& out, BindContext& ctx) {
    // Integers pass this test too, so 2 and 2.5 both bind.
    if (!j.is_number()) ctx.Fail("expected a number, got " + j.dump());
    out = j.get<float>();
  }
};
template <>
struct FieldCodec<double> {
  static void Read(const Json& j, double& out, BindContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + j.dump());
    out = j.get<double>();
  }
};
template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& out, BindContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + j.dump());
    out = j.get<std::string>();
  }
};
template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& out, BindContext& ctx) {
    // A third element is tolerated and ignored without a type check, so [10, 20, 5] gives (10,
    // 20). The size test comes first, so j[0] and j[1] are known to exist when their types are
    // checked.
    if (!j.is_array() || j.size() < 2 || j.size() > 3 || !j[0].is_number() || !j[1].is_number())
      ctx.Fail("expected [x, y], got " + j.dump());
    out = {j[0].get<float>(), j[1].get<float>()};
  }
};
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& out, BindContext& ctx) {
    // A string that ParseColor rejects is not an array either, so it ends in the Fail at the
    // bottom.
    if (j.is_string() && ParseColor(j.get<std::string>(), out)) return;
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
      // Alpha starts at 1 for the three-number form: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
      float v[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail("expected a colour, got " + j.dump());
        v[i] = j[i].get<float>();
      }
      out = {v[0], v[1], v[2], v[3]};
      return;
    }
    ctx.Fail("expected a colour \"#rrggbb[aa]\" or [r, g, b, a], got " + j.dump());
  }
};
/// [x, y, w, h]
template <>
struct FieldCodec<Rect> {
  static void Read(const Json& j, Rect& out, BindContext& ctx) {
    if (!j.is_array() || j.size() != 4) ctx.Fail("expected [x, y, w, h], got " + j.dump());
    for (auto& v : j)
      if (!v.is_number()) ctx.Fail("expected [x, y, w, h], got " + j.dump());
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  }
};
// Enums bind by index or by name. The cast from an index assumes enumerators that run from 0 to
// count - 1 without gaps: with a count of 3, the values 0 to 2 pass and 3 is refused.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& out, BindContext& ctx) {
    if (j.is_number_integer()) {
      int v = j.get<int>();
      if (v < 0 || v >= EnumTraits<E>::count) ctx.Fail("enum value out of range: " + j.dump());
      out = E(v);
      return;
    }
    if (j.is_string() && ParseEnum(j.get<std::string>(), out)) return;
    std::string names;
    for (int i = 0; i < EnumTraits<E>::count; ++i) names += std::string(i ? ", " : "") + EnumTraits<E>::names[i];
    ctx.Fail("unknown value " + j.dump() + " (one of: " + names + ")");
  }
};
template <>
struct FieldCodec<SpriteRef> {
  static void Read(const Json& j, SpriteRef& out, BindContext& ctx) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a sprite name, got " + j.dump());
    out.name = j.get<std::string>();
    // Both null and "" leave the reference empty; another name must already be known to the
    // context.
    if (!out.name.empty() && !ctx.HasSprite(out.name)) ctx.Fail("unknown sprite \"" + out.name + "\"");
  }
};
template <>
struct FieldCodec<SoundRef> {
  static void Read(const Json& j, SoundRef& out, BindContext& ctx) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a sound name, got " + j.dump());
    out.name = j.get<std::string>();
    if (!out.name.empty() && !ctx.HasSound(out.name)) ctx.Fail("unknown sound \"" + out.name + "\"");
  }
};
template <>
struct FieldCodec<TemplateRef> {
  static void Read(const Json& j, TemplateRef& out, BindContext& ctx) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a template name, got " + j.dump());
    out.name = j.get<std::string>();
    // An unknown template goes to MissingAsset instead of Fail, and its name is already stored by
    // then.
    if (!out.name.empty() && !ctx.HasTemplate(out.name)) ctx.MissingAsset("unknown template \"" + out.name + "\"");
  }
};

/// References resolve once every object of the file exists: null stays empty.
template <class T>
struct FieldCodec<Weak<T>> {
  static void Read(const Json& j, Weak<T>& out, BindContext& ctx) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an object name or path, got " + j.dump());
    std::string ref = j.get<std::string>();
    BindContext* c = &ctx;
    // By the time the deferred call runs, ctx may describe another field. The position is copied
    // here and put back before resolving, or an error would name the wrong place.
    std::string file = ctx.file, path = ctx.objectPath, field = ctx.field;
    Object* self = ctx.self;
    // The field is captured by reference and the context by pointer, so both must still be in
    // place when the deferred calls run.
    ctx.Defer([c, &out, ref, file, path, field, self] {
      c->file = file;
      c->objectPath = path;
      c->field = field;
      c->self = self;
      Object* o = c->ResolveObject(ref);
      if (!o) c->Fail("unknown object \"" + ref + "\"");
      if constexpr (std::is_same_v<T, Object>) {
        out = Weak<Object>(o);
      } else {
        T* comp = o->GetComponent<T>();
        if (!comp) c->Fail("object \"" + ref + "\" has no component of the field's type");
        out = Weak<T>(comp);
      }
    });
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, BindContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array, got " + j.dump().substr(0, 80));
    out.clear();
    // Sized once before the loop, since a reader may keep a reference to its element for later, as
    // the one for Weak does. Growing the vector while reading could move the elements and leave
    // such references dangling.
    out.resize(j.size());
    std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
      // An error in the third element of "points" is reported under "points[2]"; nested arrays
      // append a further index.
      ctx.field = field + "[" + std::to_string(i) + "]";
      FieldCodec<T>::Read(j[i], out[i], ctx);
    }
    ctx.field = field;
  }
};

/// Persistent listeners: [{"target": "objectName", "method": "Type.Method" | "Method", "arg": value}].
void ReadPersistentCalls(const Json& j, BindContext& ctx,
                         std::function<void(const Lifetime*, std::function<void()>)> add);

template <class... Args>
struct FieldCodec<Event<Args...>> {
  static void Read(const Json& j, Event<Args...>& out, BindContext& ctx) {
    ReadPersistentCalls(j, ctx, [&out](const Lifetime* owner, std::function<void()> call) {
      // The listener accepts the event's arguments and drops them, as the call takes none.
      out.AddListener(owner, [call](Args...) { call(); });
    });
  }
};

}  // namespace qx
