#pragma once
// Shows its object only in a desktop window (where keys and the mouse stand in for fingers and
// sensors): hints that name a key mean nothing on a phone.
#include "engine/scene/registry.h"

namespace qx {

class DesktopOnly : public Component {
 public:
  void OnCreate() override;
};

}  // namespace qx
