#pragma once
#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

class Level81 : public Component {
 public:
  enum class State : int32_t { Closed, Waiting1, Dropped1, Waiting2, Dropped2, Waiting3, Dropped3 };

  Weak<Button> openBtn;
  Weak<Image> kap;
  SpriteRef kap3, kap2, kap1;
  SpriteRef kap0;        ///< the jar after the third pour, empty
  Weak<Text> pourCount;  ///< the pours so far, out of three
  Weak<Object> throwPoint;
  TemplateRef sugarPrefab;
  float throwPower = 500;
  /// The tea's surface: each sugar that drops through it plays "Plop" on the ripple and the
  /// animators under it, and the plop sound, so the sugar is seen to go into the tea.
  Weak<TriggerEmitter> tea;
  Weak<Object> ripple;
  SoundRef plop;
  /// The sweet colour spreading over the tea: its animator plays "Sweet1".."Sweet3" as each
  /// spoonful dissolves, so the cup reads as sweetened.
  Weak<Object> sweetTea;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  State state() const { return state_; }
  /// Sugar pieces thrown so far, one a spoonful.
  int thrown() const { return thrown_; }
  /// Pieces that have gone into the tea, each counted once however often it bobs.
  int inTea() const { return int(inTea_.size()); }
  /// Pours so far, each counted the moment the jar tips.
  int pours() const { return pours_; }

 private:
  void ThrowOne();
  void Show(const SpriteRef& look);
  /// Counts a pour on the counter under the jar, which pops so the tip is seen to count.
  void CountPour();
  void SugarInTea(Collider2D& other);

  State state_ = State::Closed;
  int thrown_ = 0;
  int pours_ = 0;
  std::set<std::string> inTea_;
};

}  // namespace qx

// The names follow the declaration order of State; change both together.
QX_ENUM_NAMES(qx::Level81::State, "Closed", "Waiting1", "Dropped1", "Waiting2", "Dropped2", "Waiting3", "Dropped3");
