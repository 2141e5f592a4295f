#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/scene/sole_instance.h"
#include "game/interaction/draggable_item.h"

namespace qx {

/// The face: passes once the ear, the nose and the eye all sit in their slots.
class Level8 : public Component {
 public:
  TemplateRef correctPrefab;
  /// The game's live one.
  static Weak<Level8>& instance(Context& context) { return SoleInstance<Level8>(context); }
  Weak<DraggableItem> kulak, burun, goz;

  void OnCreate() override;
  void SetKulakSnapped(bool on);
  void SetBurunSnapped(bool on);
  void SetGozSnapped(bool on);
  /// Tests the three flags 0.5 s from now.
  void CheckComplete();
  static void Bind(Binder& b);

 private:
  bool kulakSnapped = false, burunSnapped = false, gozSnapped = false;
};

/// A draggable face part: its picture (first child) jumps into its own slot while it overlaps it
/// and lands there when dropped.
class Level8_Part : public Component {
 public:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  virtual const char* SlotTag() const = 0;
  virtual void SetFlag(Level8& level, bool on) = 0;

 private:
  Weak<Object> sprite, snapped;
  Weak<DraggableItem> draggable;
};

class Level8_Kulak : public Level8_Part {
 protected:
  const char* SlotTag() const override { return "Level8_KulakPos"; }
  void SetFlag(Level8& level, bool on) override { level.SetKulakSnapped(on); }
};

class Level8_Burun : public Level8_Part {
 protected:
  const char* SlotTag() const override { return "Level8_BurunPos"; }
  void SetFlag(Level8& level, bool on) override { level.SetBurunSnapped(on); }
};

class Level8_Goz : public Level8_Part {
 protected:
  const char* SlotTag() const override { return "Level8_GozPos"; }
  void SetFlag(Level8& level, bool on) override { level.SetGozSnapped(on); }
};

}  // namespace qx
