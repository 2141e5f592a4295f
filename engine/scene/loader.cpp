/*
 * Turns scene and template JSON into object trees, and clones objects by building them again from
 * the description they came from. Describe expands template references, BuildInto fills one object
 * from the result and recurses through BuildChild, and BindComponent hands the fields to the
 * component's readers. One LoadContext travels through a whole load with the place to name in
 * errors, the chain of open templates and the actions put off until the tree is complete.
 * RunDeferred comes last, since those actions look up objects by name. A bad description throws
 * from any depth and becomes an error text and a null result at the top.
 */
#include "engine/scene/loader.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/canvas.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace qx {

// --- building ---

namespace {

// Shorthand keys for the engine's own components.
const std::map<std::string, std::string>& Shorthands() {
  // JSON key on the left, registered component type on the right. BuildInto walks this map in key
  // order, so shorthand components are added in that order whatever the file's order: "button"
  // comes before "text" even if the text is written first.
  static const std::map<std::string, std::string> m = {
      {"image", "Image"},       {"rawImage", "RawImage"},   {"text", "Text"},
      {"button", "Button"},     {"collider", "Collider2D"}, {"body", "Rigidbody2D"},
      {"audio", "AudioSource"}, {"animator", "Animator"},   {"trigger", "PointerTrigger"}};
  return m;
}
// Together with Shorthands() this is the full set of keys BuildInto accepts on an object. A key
// that BuildInto learns to read must be added here too, or its check refuses the file first.
const std::set<std::string>& ObjectKeys() {
  static const std::set<std::string> k = {"name",     "tag",      "active",     "anchor",   "anchorMin", "anchorMax",
                                          "pivot",    "pos",      "size",       "rot",      "scale",     "plain",
                                          "template", "override", "components", "children", "comment"};
  return k;
}

// The state of one load, shared by the whole recursion. Field readers see it as a BindContext; the
// builder also keeps the template chain, the counters and the deferred actions here.
class LoadContext : public BindContext {
 public:
  explicit LoadContext(Assets& a) : assets(a) {}
  Assets& assets;
  Engine* engine = nullptr;  // the engine a scene built aside goes to (its objects reach it later)
  // Without a manifest at all the game still runs (blank pictures, silence): only a name missing
  // from a manifest that is there is a broken scene.
  bool HasSprite(const std::string& n) const override {
    auto& c = assets.catalog();
    return c.HasSprite(n) || (!strictAssets && !c.HasSpriteManifest());
  }
  bool HasSound(const std::string& n) const override {
    auto& c = assets.catalog();
    return c.HasSound(n) || (!strictAssets && !c.HasSoundManifest());
  }
  bool HasTemplate(const std::string& n) const override { return assets.catalog().HasTemplate(n); }
  void Defer(std::function<void()> fn) override { deferred.push_back(std::move(fn)); }
  Object* ResolveObject(const std::string& ref) const override {
    // A leading "/" anchors the path at the root, so an object can share the scene's own name.
    if (!ref.empty() && ref[0] == '/') {
      // Climbs to the topmost object and searches from there, without the leading slash:
      // "/Hud/Score" looks for "Hud/Score" under the root. A lone "/" resolves to nothing.
      Object* top = self;
      while (top && top->Parent()) top = top->Parent();
      return top && ref.size() > 1 ? top->Find(ref.substr(1)) : nullptr;
    }
    // Nearest first: this object's subtree, then each ancestor's, then persistent objects.
    bool isPath = ref.find('/') != std::string::npos;
    // A reference with a slash is looked up as a path, a bare name at any depth. Starting at the
    // object itself means that of two objects with the same name, the one sharing the closer
    // ancestor wins.
    for (Object* o = self; o; o = o->Parent()) {
      Object* hit = isPath ? o->Find(ref) : o->FindDeep(ref);
      if (hit) return hit;
    }
    // A scene built aside hangs in no engine's tree yet, so the engine given to the load is asked
    // first and the object's own engine serves the other cases. With neither, persistent objects
    // are not searched.
    if (auto* e = engine ? engine : self ? self->engine() : nullptr) {
      Object& pr = e->PersistentRoot();
      if (Object* hit = isPath ? pr.Find(ref) : pr.FindDeep(ref)) return hit;
    }
    return nullptr;
  }
  void RunDeferred() {
    // The size is read again on each pass, so an action that defers another has it run in this
    // same loop. If one throws, the rest do not run and the load is given up.
    for (size_t i = 0; i < deferred.size(); ++i) deferred[i]();
    deferred.clear();
  }
  std::vector<std::function<void()>> deferred;
  std::vector<std::string> templates;  // whose objects are being built, outermost first
  // Raised by BuildChild around each BuildInto, so an object directly under the scene root is at
  // depth 1.
  int objectDepth = 0;
  // Counts up over the whole load and never goes down, so it bounds the total and not the number
  // of siblings.
  int objects = 0;
};

// Files are read whole and objects are built recursively: caps keep a broken or hostile file from
// exhausting the stack or memory (real scenes nest under a dozen levels and hold a few hundred).
constexpr int kMaxObjectDepth = 64;
// Both limits are inclusive: depth 64 and the 100000th object still build, depth 65 and the
// 100001st fail.
constexpr int kMaxObjects = 100000;

using Desc = std::shared_ptr<const Json>;

// Formats a template cycle for the error text, dropping the names that lead up to it: with names
// A, B, C and last B the result is "B" -> "C" -> "B".
std::string Chain(const std::vector<std::string>& names, const std::string& last) {
  std::string out;
  auto start = std::find(names.begin(), names.end(), last);
  for (auto it = start; it != names.end(); ++it) out += "\"" + *it + "\" -> ";
  return out + "\"" + last + "\"";
}

// Returns the parsed template from the cache in `assets`, reading the file on first use. Failures
// are not cached, so a later call tries the file again. The result is shared and const because
// many objects may keep it as their source.
std::shared_ptr<const Json> LoadTemplateJson(Assets& assets, const std::string& name, std::string& error) {
  auto& cache = assets.templates();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const std::string path = assets.catalog().TemplatePath(name);
  auto j = ReadJsonFile(path, error);
  if (!j) return nullptr;
  if (!j->is_object()) {
    error = path + ": a template is one object";
    return nullptr;
  }
  auto ptr = std::make_shared<const Json>(std::move(*j));
  cache[name] = ptr;
  return ptr;
}

// Applies {"Type": {field: value}} to the component entries of a template's root description.
void ApplyOverrides(Json& obj, const Json& overrides, LoadContext& ctx) {
  // Overrides are keyed by type name ("Image"), not by shorthand key ("image"). A shorthand entry
  // is tried first, then the first entry of that type in "components"; a second one of the same
  // type stays as it was. Fields are replaced one by one, so those not named keep the template's
  // value.
  if (!overrides.is_object()) ctx.Fail("\"override\" must be an object of component types");
  for (auto& [type, fields] : overrides.items()) {
    bool done = false;
    for (auto& [key, typeName] : Shorthands())
      if (typeName == type && obj.contains(key)) {
        for (auto& [f, v] : fields.items()) obj[key][f] = v;
        done = true;
      }
    if (!done && obj.contains("components"))
      for (auto& c : obj["components"])
        if (c.value("type", "") == type && !done) {
          for (auto& [f, v] : fields.items()) c[f] = v;
          done = true;
        }
    if (!done) ctx.Fail("override names component \"" + type + "\" that the template does not have");
  }
}

// Expands "template" references into the full description. `used` collects the templates it
// expanded; one that is already being built or expanded is a cycle and refused.
Json Expand(const Json& in, LoadContext& ctx, std::vector<std::string>& used) {
  if (!in.is_object()) ctx.Fail("an object must be a JSON object, got " + in.dump().substr(0, 60));
  if (!in.contains("template")) return in;
  if (!in["template"].is_string()) ctx.Fail("\"template\" must be a template name");
  std::string name = in["template"].get<std::string>();
  // Both lists are needed: ctx.templates holds the templates whose objects enclose this one,
  // `used` those expanded so far for this same object. A cycle can close through a child or
  // through a template whose root is itself a template.
  std::vector<std::string> chain = ctx.templates;
  chain.insert(chain.end(), used.begin(), used.end());
  if (std::find(chain.begin(), chain.end(), name) != chain.end())
    ctx.Fail("template \"" + name + "\" contains itself: " + Chain(chain, name));
  used.push_back(name);
  std::string error;
  auto tpl = LoadTemplateJson(ctx.assets, name, error);
  if (!tpl) ctx.Fail("unknown template \"" + name + "\"" + (error.empty() ? "" : " (" + error + ")"));
  // A template built on another is expanded from the inside out, so the outer description is
  // merged last and wins. Templates named by children are left alone here; BuildInto expands them
  // when it reaches each child.
  Json out = tpl->contains("template") ? Expand(*tpl, ctx, used) : *tpl;
  for (auto& [k, v] : in.items()) {
    if (k == "template" || k == "override") continue;
    // Children are added after the template's own; any other key replaces the template's value as
    // a whole. A reference with two children to a template with three gives five, while its
    // "image" object takes the place of the template's entire "image".
    if (k == "children" && out.contains("children")) {
      for (auto& ch : v) out["children"].push_back(ch);
    } else {
      out[k] = v;
    }
  }
  if (!out.contains("name")) out["name"] = name;
  // Applied after the merge, so an override also reaches components the reference itself added.
  if (in.contains("override")) ApplyOverrides(out, in["override"], ctx);
  return out;
}

// The full description of `in`, a part of `doc`: shared with the document (no copy) unless a
// template has to be expanded into it.
Desc Describe(const Desc& doc, const Json& in, LoadContext& ctx, std::vector<std::string>& used) {
  // This pointer refers to `in` but shares ownership of `doc`, so the whole document lives as long
  // as any object keeps a part of it. `in` must therefore lie inside `doc`. Anything that is not
  // an object goes on to Expand, which reports it.
  if (in.is_object() && !in.contains("template")) return Desc(doc, &in);
  return std::make_shared<const Json>(Expand(in, ctx, used));
}

// Creates one component on `obj` and reads its fields. `skipTypeKey` is true for entries of
// "components", where "type" picks the component; under a shorthand key "type" is passed on as an
// ordinary field.
void BindComponent(Object& obj, const std::string& typeName, const Json& fields, LoadContext& ctx, bool skipTypeKey) {
  const ComponentType* type = ComponentRegistry::Get().Find(typeName);
  ctx.field = "";
  if (!type) ctx.Fail("unknown component \"" + typeName + "\"");
  if (!fields.is_object()) ctx.Fail("component \"" + typeName + "\" must be an object of fields");
  auto comp = type->create();
  ComponentRegistry::SetType(*comp, type);
  // The object takes ownership before any field is read, so readers work on a component already in
  // its place in the tree. The raw pointer stays in use below for that reason.
  Component* raw = obj.AdoptComponent(std::move(comp));
  ctx.component = raw;
  for (auto& [key, value] : fields.items()) {
    if (skipTypeKey && key == "type") continue;
    if (key == "comment") continue;
    ctx.field = typeName + "." + key;
    if (key == "enabled") {  // any component may start disabled
      bool on = true;
      FieldCodec<bool>::Read(value, on, ctx);
      raw->SetEnabled(on);
      continue;
    }
    // A key the type does not declare stops the load, so a misspelled field is reported and not
    // silently dropped.
    const FieldInfo* f = type->FindField(key);
    if (!f) ctx.Fail("unknown field");
    f->read(*raw, value, ctx);
  }
  ctx.field = "";
}

Vec2 ReadVec(const Json& j, LoadContext& ctx, const char* key) {
  ctx.field = key;
  Vec2 v;
  // A single number fills both axes: 0.5 reads as (0.5, 0.5).
  if (j.is_number()) return {j.get<float>(), j.get<float>()};
  FieldCodec<Vec2>::Read(j, v, ctx);
  return v;
}

// An object's name from its description: a string, or "Object" when it has none.
std::string ObjectName(const Json& desc, BindContext& ctx) {
  if (!desc.is_object() || !desc.contains("name")) return "Object";
  if (!desc["name"].is_string()) {
    ctx.field = "name";
    ctx.Fail("expected a string, got " + desc["name"].dump());
  }
  return desc["name"].get<std::string>();
}

// A value of the wrong JSON type that no check caught: still an error naming file, object and field.
std::string JsonErrorAt(const BindContext& ctx, const std::exception& e) {
  std::string msg = ctx.file + ": object \"" + ctx.objectPath + "\"";
  if (!ctx.field.empty()) msg += ": field \"" + ctx.field + "\"";
  return msg + ": " + e.what();
}

void BuildChild(Object& obj, const Desc& desc, const std::vector<std::string>& used, LoadContext& ctx);

// Fills an object, already attached to its parent, from its expanded description, then builds its
// children. The context's path and self are put back only on a normal return: after a throw they
// still point at the object that failed, which JsonErrorAt relies on.
void BuildInto(Object& obj, const Desc& source, LoadContext& ctx) {
  std::string savedPath = ctx.objectPath;
  Object* savedSelf = ctx.self;
  ctx.self = &obj;
  ctx.objectPath = obj.Path().empty() ? obj.name : obj.Path();
  ctx.field = "";
  if (++ctx.objects > kMaxObjects) ctx.Fail("more than " + std::to_string(kMaxObjects) + " objects in one load");
  if (ctx.objectDepth > kMaxObjectDepth)
    ctx.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  const Json& desc = *source;
  // Kept so that CloneObject can build the object again; the file name goes along to place errors
  // from that later build.
  obj.source = source;
  obj.sourceFile = ctx.file;
  // All keys are checked before any is applied, so an unknown one fails before components or
  // children are made.
  for (auto& [key, value] : desc.items()) {
    ctx.field = key;
    if (!ObjectKeys().count(key) && !Shorthands().count(key)) ctx.Fail("unknown key \"" + key + "\"");
  }
  if (desc.contains("tag")) {
    ctx.field = "tag";
    FieldCodec<std::string>::Read(desc["tag"], obj.tag, ctx);
  }
  if (desc.contains("plain")) {
    ctx.field = "plain";
    FieldCodec<bool>::Read(desc["plain"], obj.rect.plain, ctx);
  }
  // "anchor" sets both corners and the specific keys then refine it, so the order matters:
  // "anchor" 0.5 with "anchorMax" [0.5, 1] gives min (0.5, 0.5) and max (0.5, 1).
  if (desc.contains("anchor")) obj.rect.anchorMin = obj.rect.anchorMax = ReadVec(desc["anchor"], ctx, "anchor");
  if (desc.contains("anchorMin")) obj.rect.anchorMin = ReadVec(desc["anchorMin"], ctx, "anchorMin");
  if (desc.contains("anchorMax")) obj.rect.anchorMax = ReadVec(desc["anchorMax"], ctx, "anchorMax");
  if (desc.contains("pivot")) obj.rect.pivot = ReadVec(desc["pivot"], ctx, "pivot");
  if (desc.contains("pos")) obj.rect.anchoredPosition = ReadVec(desc["pos"], ctx, "pos");
  if (desc.contains("size")) obj.rect.sizeDelta = ReadVec(desc["size"], ctx, "size");
  if (desc.contains("scale")) obj.localScale = ReadVec(desc["scale"], ctx, "scale");
  if (desc.contains("rot")) {
    ctx.field = "rot";
    FieldCodec<float>::Read(desc["rot"], obj.localRotation, ctx);
  }
  if (desc.contains("active")) {
    ctx.field = "active";
    bool active = true;
    FieldCodec<bool>::Read(desc["active"], active, ctx);
    obj.activeSelf_ForLoader(active);
  }
  for (auto& [key, typeName] : Shorthands())
    if (desc.contains(key)) BindComponent(obj, typeName, desc[key], ctx, false);
  if (desc.contains("components")) {
    ctx.field = "components";
    if (!desc["components"].is_array()) ctx.Fail("expected an array of components");
    for (auto& c : desc["components"]) {
      // Set again for each entry because BindComponent clears the field name when it ends.
      ctx.field = "components";
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        ctx.Fail("each component needs a \"type\" name");
      BindComponent(obj, c["type"].get<std::string>(), c, ctx, true);
    }
  }
  if (desc.contains("children")) {
    ctx.field = "children";
    if (!desc["children"].is_array()) ctx.Fail("expected an array of objects");
    for (auto& ch : desc["children"]) {
      std::vector<std::string> used;
      // The child is described before it is created because its name may come from the template.
      // It is then adopted before it is built, so its path and its ancestors are already known
      // while its fields are read.
      Desc full = Describe(source, ch, ctx, used);
      std::string childName = ObjectName(*full, ctx);
      auto child = std::make_unique<Object>(childName);
      Object* raw = obj.AdoptChild(std::move(child));
      BuildChild(*raw, full, used, ctx);
      ctx.self = &obj;
      ctx.objectPath = obj.Path().empty() ? obj.name : obj.Path();
    }
  }
  ctx.objectPath = savedPath;
  ctx.self = savedSelf;
}

// Builds one object with its templates added to the open chain, then cuts the chain back to its
// former length. Siblings can thus use the same template, while an object inside that template
// cannot.
void BuildChild(Object& obj, const Desc& desc, const std::vector<std::string>& used, LoadContext& ctx) {
  size_t outer = ctx.templates.size();
  ctx.templates.insert(ctx.templates.end(), used.begin(), used.end());
  ++ctx.objectDepth;
  BuildInto(obj, desc, ctx);
  --ctx.objectDepth;
  ctx.templates.resize(outer);
}

}  // namespace

// Throws and never returns, so callers go on as if their check had passed. The message is complete
// at the throw and does not depend on what the context holds later.
void BindContext::Fail(const std::string& what) const {
  std::string msg = file + ": object \"" + objectPath + "\"";
  if (!field.empty()) msg += ": field \"" + field + "\"";
  throw BindError(msg + ": " + what);
}

// Same message as Fail, but logged, and the load carries on.
void BindContext::Complain(const std::string& what) const {
  std::string msg = file + ": object \"" + objectPath + "\"";
  if (!field.empty()) msg += ": field \"" + field + "\"";
  Log::Error(msg + ": " + what);
}

// Checks the shape of the calls at once but resolves targets and methods in a deferred action,
// when the whole tree exists. A call can therefore name an object that comes later in the file.
// `add` receives each finished call with the object or component it acts on.
void ReadPersistentCalls(const Json& j, BindContext& ctx,
                         std::function<void(const Lifetime*, std::function<void()>)> add) {
  if (!j.is_array()) ctx.Fail("expected an array of calls [{\"target\", \"method\", \"arg\"}]");
  std::string field = ctx.field, path = ctx.objectPath, file = ctx.file;
  Object* self = ctx.self;
  for (auto& call : j) {
    if (!call.is_object() || !call.contains("method") || !call["method"].is_string())
      ctx.Fail("each call needs a \"method\"");
    std::string target = call.value("target", "");
    std::string method = call["method"].get<std::string>();
    std::shared_ptr<Json> arg = call.contains("arg") ? std::make_shared<Json>(call["arg"]) : nullptr;
    // The deferred action keeps a plain pointer to the context, so it must run while the context
    // is alive. Everything else is captured by value; the argument is shared, so copies of the
    // action do not copy the JSON.
    BindContext* c = &ctx;
    ctx.Defer([=] {
      // By now the context has moved on to other objects. Restoring the place where the call was
      // written makes errors name that field and lets the target be searched from that object.
      c->file = file;
      c->objectPath = path;
      c->field = field;
      c->self = self;
      Object* obj = target.empty() ? self : c->ResolveObject(target);
      if (!obj) c->Fail("unknown object \"" + target + "\"");
      std::string typeName, methodName = method;
      // "Button.Press" asks for method "Press" on a Button; "Press" alone takes the first
      // component that has such a method.
      if (auto dot = method.find('.'); dot != std::string::npos) {
        typeName = method.substr(0, dot);
        methodName = method.substr(dot + 1);
      }
      // A bare "SetActive" means the object itself, so a component's method of that name is
      // reached only with its type in front.
      if (typeName == "Object" || (typeName.empty() && methodName == "SetActive")) {
        if (methodName != "SetActive" || !arg || !arg->is_boolean()) c->Fail("Object.SetActive needs a bool \"arg\"");
        bool on = arg->get<bool>();
        // The target may be gone when the call fires; the weak reference then turns it into no
        // action.
        Weak<Object> w(obj);
        add(obj, [w, on] {
          if (auto* o = w.Get()) o->SetActive(on);
        });
        return;
      }
      for (auto& comp : obj->Components()) {
        const ComponentType* t = comp->Type();
        if (!t || (!typeName.empty() && t->name != typeName)) continue;
        if (const MethodInfo* m = t->FindMethod(methodName)) {
          add(comp.get(), m->make(*comp, arg.get(), *c));
          return;
        }
      }
      c->Fail("object \"" + obj->name + "\" has no method \"" + method + "\"");
    });
  }
}

// Names with a slash or ".." are refused before any path is made from them. True also covers a
// scene file that is still on its way, so it does not promise that the file can be read now.
bool SceneBuilder::SceneFileExists(Assets& assets, const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos &&
         (FileExists(assets.catalog().ScenePath(name)) || assets.arrivals().Coming("scenes/" + name + ".json"));
}

// Builds the whole scene under a fresh canvas root, which belongs to no engine yet and is not
// awakened here. On failure the root goes out of scope and takes the half-built tree with it.
static std::unique_ptr<Object> BuildSceneFromFile(Assets& assets, const std::string& path, const std::string& name,
                                                  std::string& error, bool strict = false, Engine* engine = nullptr) {
  auto parsed = ReadJsonFile(path, error);
  if (!parsed) return nullptr;
  auto json = std::make_shared<const Json>(std::move(*parsed));
  auto root = std::make_unique<Object>(name);
  root->rect.plain = true;
  root->rect.pivot = {0, 0};
  root->rect.sizeDelta = kCanvasSize;
  LoadContext ctx(assets);
  ctx.engine = engine;
  ctx.file = path;
  ctx.objectPath = name;
  ctx.self = root.get();
  ctx.strictAssets = strict;
  try {
    if (!json->is_object()) ctx.Fail("a scene file is an object with \"objects\"");
    root->source = json;
    // "gravity" is let through without being read here; it remains available in the root's source.
    // Any other unknown key is an error.
    for (auto& [k, v] : json->items())
      if (k != "objects" && k != "gravity" && k != "comment") {
        ctx.field = k;
        ctx.Fail("unknown scene key \"" + k + "\"");
      }
    if (json->contains("objects")) {
      const Json& objs = (*json)["objects"];
      if (!objs.is_array()) ctx.Fail("\"objects\" must be an array");
      for (auto& o : objs) {
        ctx.self = root.get();
        ctx.objectPath = name;
        std::vector<std::string> used;
        Desc full = Describe(json, o, ctx, used);
        Object* raw = root->AdoptChild(std::make_unique<Object>(ObjectName(*full, ctx)));
        BuildChild(*raw, full, used, ctx);
      }
    }
    ctx.RunDeferred();
  } catch (const BindError& e) {
    error = e.what();
    return nullptr;
  } catch (const Json::exception& e) {
    // JSON exceptions know nothing of the scene, so the file, object and field are added from the
    // context. A BindError already carries them.
    error = JsonErrorAt(ctx, e);
    return nullptr;
  }
  return root;
}

std::unique_ptr<Object> SceneBuilder::BuildScene(Assets& assets, const std::string& name, std::string& error,
                                                 Engine* engine) {
  const std::string path = assets.catalog().ScenePath(name);
  if (!SceneFileExists(assets, name)) {
    error = "no scene file " + path;
    return nullptr;
  }
  return BuildSceneFromFile(assets, path, name, error, false, engine);
}

// Builds `desc` under `parent`; `templateName` is the template it is the root of, if any.
static Object* BuildUnder(Assets& assets, const Desc& desc, Object* parent, const std::string& file,
                          const std::string& templateName, std::string& error, bool strict = false) {
  // No engine is set here: the parent may already be in a tree, and ResolveObject then finds the
  // engine through the object itself.
  LoadContext ctx(assets);
  ctx.strictAssets = strict;
  ctx.file = file;
  ctx.self = parent;
  ctx.objectPath = parent->Path();
  // Seeds the chain with the template being built, so a descendant that refers to the same
  // template is caught as a cycle.
  if (!templateName.empty()) ctx.templates.push_back(templateName);
  Object* raw = nullptr;
  bool failed = true;
  try {
    std::vector<std::string> used;
    Desc full = Describe(desc, *desc, ctx, used);
    raw = parent->AdoptChild(std::make_unique<Object>(ObjectName(*full, ctx)));
    BuildChild(*raw, full, used, ctx);
    ctx.RunDeferred();
    failed = false;
  } catch (const Json::exception& e) {
    error = JsonErrorAt(ctx, e);
  } catch (const BindError& e) {
    error = e.what();
  }
  if (failed) {
    // Takes the partial object out of the parent again, so a failed build leaves no child behind.
    // `raw` is null when the failure came before the object was attached.
    if (raw) {
      auto owned = parent->ReleaseChild(raw);
      owned.reset();
    }
    return nullptr;
  }
  return raw;
}

// Awakens a finished object only if its parent is already created, it is active up to the root and
// the tree has an engine. Otherwise it stays built but not awakened by this call.
static void BringToLife(Object* o) {
  if (!o) return;
  Object* p = o->Parent();
  if (p && p->Created() && o->activeInHierarchy())
    if (auto* e = p->engine()) e->Awaken(*o);
}

Object* SceneBuilder::InstantiateTemplate(Assets& assets, const std::string& name, Object* parent, std::string& error) {
  if (!parent) {
    error = "no parent";
    return nullptr;
  }
  auto tpl = LoadTemplateJson(assets, name, error);
  if (!tpl) {
    if (error.empty()) error = "unknown template";
    return nullptr;
  }
  Object* o = BuildUnder(assets, tpl, parent, assets.catalog().TemplatePath(name), name, error);
  BringToLife(o);
  return o;
}

// Rebuilds from the stored description, then copies the original's current name, tag, placement
// and activity. Later changes to component fields or children are not carried over. An original
// without a description yields an object with just the copied values.
Object* SceneBuilder::CloneObject(Assets& assets, const Object& original, Object* parent, std::string& error) {
  if (!parent) {
    error = "no parent";
    return nullptr;
  }
  Object* o = nullptr;
  if (original.source) {
    o = BuildUnder(assets, original.source, parent, original.sourceFile, "", error);
  } else {
    o = parent->CreateChildDetached(original.name);
  }
  if (!o) return nullptr;
  o->name = original.name;
  o->tag = original.tag;
  o->rect = original.rect;
  o->localRotation = original.localRotation;
  o->localScale = original.localScale;
  // Activity and placement are set before BringToLife, which tests activity and lets the
  // components wake up at the right place.
  o->activeSelf_ForLoader(original.activeSelf());
  BringToLife(o);
  return o;
}

// Checks a file by really building it and discarding the result. Strict mode makes an unknown
// sprite or sound an error even when there is no manifest.
bool SceneBuilder::CheckFile(Assets& assets, const std::string& path, bool isTemplate, std::string& error) {
  if (!isTemplate) return BuildSceneFromFile(assets, path, "Lint", error, true) != nullptr;
  auto json = ReadJsonFile(path, error);
  if (!json) return false;
  auto holder = std::make_unique<Object>("Lint");
  holder->rect.plain = true;
  holder->rect.pivot = {0, 0};
  holder->rect.sizeDelta = kCanvasSize;
  // The file name without its extension serves as the template name, "Coin.json" giving "Coin", so
  // that a template that refers to itself is detected.
  std::string name = std::filesystem::path(path).stem().string();
  return BuildUnder(assets, std::make_shared<const Json>(std::move(*json)), holder.get(), path, name, error, true) !=
         nullptr;
}

}  // namespace qx
