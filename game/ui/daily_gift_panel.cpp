#include "game/ui/daily_gift_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/core/gift_time.h"
#include "game/core/pref_keys.h"

namespace qx {

bool GiftDue(const std::optional<std::string>& stored, Clock::time_point now) {
  if (!stored) return true;
  auto last = DecodeGiftTime(*stored);
  if (!last) {
    Log::Error(std::string("daily gift: stored ") + keys::lastGiftTime.name + " \"" + *stored +
               "\" is not a gift time; counting it as no gift taken yet");
    return true;
  }
  last = std::min(*last, now);
  double days = double(LocalTicks(now) - LocalTicks(*last)) / (86400.0 * double(kTicksPerSecond));
  return days > 1.0;
}

std::optional<std::string> StoredGiftTime(PrefStore& store, Clock::time_point now) {
  if (!store.HasKey(keys::lastGiftTime.name)) return std::nullopt;
  std::string stored = store.GetString(keys::lastGiftTime.name);
  auto last = DecodeGiftTime(stored);
  if (last && *last > now) {
    std::string again = EncodeGiftTime(now);
    Log::Info(std::string("daily gift: stored ") + keys::lastGiftTime.name + " \"" + stored +
              "\" lies in the future; stored as taken now");
    store.SetString(keys::lastGiftTime.name, again);
    return again;
  }
  return stored;
}

GiftPanel::GiftPanel()
    : PopUpPanel(
          {.hiddenFactor = 0.5f, .hiddenOffset = 500, .openTime = 0.5f, .closeTime = 0.5f, .closeEase = Ease::InBack}) {
}

void GiftPanel::OnCreate() {
  Register(instance(context()), this);
  if (auto* b = skipButton.Get()) b->onClick.AddListener(this, [this] { OpenGift(); });
}

void GiftPanel::OnStart() {
  PopUpPanel::OnStart();
  if (auto* lid = giftUp.Get()) lidRest_ = lid->rect.anchoredPosition;
}

bool GiftPanel::CanOpenGift() const {
  auto now = context().services().Now();
  return GiftDue(StoredGiftTime(PrefStore::In(context()), now), now);
}

void GiftPanel::SaveOpenedTime() {
  PrefStore::In(context()).SetString(keys::lastGiftTime.name, EncodeGiftTime(context().services().Now()));
}

void GiftPanel::Open() {
  // The box lives on the card only while it is shown, so its name stays free for the level's own.
  if (auto* a = anim.Get()) a->gameObject()->SetActive(true);
  bool due = CanOpenGift();
  // A taken gift shows as opened, with the time left, not as a closed box to tap.
  if (auto* o = giftUp.Get()) o->SetActive(due);
  if (auto* o = giftDown.Get()) o->SetActive(due);
  if (auto* o = content.Get()) o->SetActive(due);
  if (auto* o = comeBackTomorrow.Get()) o->SetActive(!due);
  if (auto* b = skipButton.Get()) b->interactable = true;
  open_ = true;
  SlideIn();
  Sound(SoundType::swish);
  if (auto* img = bgImage.Get()) img->SetSprite(spriteNormal.name);
}

void GiftPanel::OpenGift() {
  Button* button = skipButton.Get();
  GameManager* gm = Manager();
  // Once per due gift: a second tap in the frame, a tap while the card slides out, or a gift
  // already taken since the panel opened pays nothing.
  if (!gm || !open_ || (button && !button->interactable) || !CanOpenGift()) return;
  if (button) button->interactable = false;
  PlayState(true);
  if (auto* p = particles.Get()) p->SetActive(true);
  if (auto* source = object().GetComponent<AudioSource>()) source->Play();
  // The coins and the time of the gift are saved together: a crash cannot pay it twice.
  gm->AddCoinsWith(reward, [this] { SaveOpenedTime(); });
  if (auto* img = bgImage.Get()) img->SetSprite(spriteOpened.name);
  // The claim button goes with the gift (a greyed button reads as broken); once the lid is off the
  // card tells that the gift is claimed and when the next one comes.
  if (auto* o = content.Get()) o->SetActive(false);
  Weak<Object> up = giftUp, down = giftDown, notice = comeBackTomorrow;
  ExtensionMethods::WaitAndDo(this, 1, [this, up, down, notice] {
    if (auto* o = up.Get()) o->SetActive(false);
    if (auto* o = down.Get()) o->SetActive(false);
    if (auto* o = notice.Get(); o && open_) o->SetActive(true);
  });
}

void GiftPanel::Close() {
  open_ = false;
  if (auto* o = content.Get()) o->SetActive(false);
  SlideOut();
  Sound(SoundType::swish);
  Sound(SoundType::buttonClick);
  PlayState(false);
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    if (auto* a = anim.Get(); a && !open_) a->gameObject()->SetActive(false);
  });
}

void GiftPanel::PlayState(bool opened) {
  // The box hops on its animator; the lid's own flight follows it.
  if (auto* a = anim.Get()) a->Play(opened ? "giftopen" : "giftclose");
  Object* lid = giftUp.Get();
  if (!lid) return;
  Tweens(*this).KillTarget(*lid);
  if (opened) {
    DOAnchorPos(lid, lidRest_ + Vec2{170, 60}, 0.6f)->SetEase(Ease::OutQuad);
    DORotate(lid, 25, 0.6f);
  } else {
    lid->rect.anchoredPosition = lidRest_;
    lid->localRotation = 0;
  }
}

void GiftPanel::Bind(Binder& b) {
  BindPopUp(b);
  b.Field("comeBackTomorrow", &GiftPanel::comeBackTomorrow)
      .Field("content", &GiftPanel::content)
      .Field("bgImage", &GiftPanel::bgImage)
      .Field("spriteNormal", &GiftPanel::spriteNormal)
      .Field("spriteOpened", &GiftPanel::spriteOpened)
      .Field("particles", &GiftPanel::particles)
      .Field("anim", &GiftPanel::anim)
      .Field("skipButton", &GiftPanel::skipButton)
      .Field("giftUp", &GiftPanel::giftUp)
      .Field("giftDown", &GiftPanel::giftDown)
      .Method("Open", &GiftPanel::Open)
      .Method("Close", &GiftPanel::Close);
}

QX_COMPONENT(GiftPanel);

}  // namespace qx
