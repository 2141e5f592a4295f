#include "engine/core/context.h"

#include "engine/core/services.h"

namespace qx {

Context::Context(Engine* engine)
    : engine_(engine),
      standIn_(std::make_unique<NullServices>()),
      services_(standIn_.get()),
      mainThread_(std::make_shared<MainThreadQueue>()) {}

Context::~Context() {
  // Later parts may use earlier ones while they go (the game's state plays its last sound).
  while (!parts_.empty()) parts_.pop_back();
}

void Context::SetServices(SystemServices* services) { services_ = services ? services : standIn_.get(); }

}  // namespace qx
