/*
 * Stores component descriptions by type name and by C++ class, and creates components from them.
 * The name map owns each description, while the class map only points into it, so entries must go
 * into both together.
 */
#include "engine/scene/registry.h"

#include "engine/core/log.h"

namespace qx {

const FieldInfo* ComponentType::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}
const MethodInfo* ComponentType::FindMethod(const std::string& n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

// A local static is built on first use, so registrations from other files work in whatever order
// their static initialisers run.
ComponentRegistry& ComponentRegistry::Get() {
  // Process-wide: filled at load time by each component's file and never changed after.
  static ComponentRegistry r;
  return r;
}

void ComponentRegistry::Add(std::unique_ptr<ComponentType> t) {
  // The first registration of a name wins.
  if (byName_.count(t->name)) {
    Log::Error("component type \"" + t->name + "\" registered twice");
    return;
  }
  // Must come before the move, which empties t; the description itself stays at the same address.
  byType_[t->type] = t.get();
  byName_[t->name] = std::move(t);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}
const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}
std::vector<const ComponentType*> ComponentRegistry::All() const {
  std::vector<const ComponentType*> out;
  for (auto& [n, t] : byName_) out.push_back(t.get());
  return out;
}
std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  const ComponentType* t = Find(name);
  if (!t) return nullptr;
  auto c = t->create();
  // Set here so that attaching needs no lookup by class.
  c->type_ = t;
  return c;
}

}  // namespace qx
