// "Where did my question mark go": the question really has lost its question mark; the cat is
// playing with it on the rug. Carried back up to the question, it completes it, and takes its
// place at the end of the sentence.
#include "game/levels/level55_question.h"

#include <cmath>

#include "engine/render/text_geometry.h"
#include "engine/render/text_raster.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/text.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level55_Question::OnTriggerEnter2D(Collider2D& other) {
  // The collider goes off, so the question answers once.
  if (auto* box = object().GetComponent<Collider2D>()) box->SetEnabled(false);
  RightAnswerInside(ParentOrRoot(object()));
  if (Object* mark = other.gameObject()) Snap(*mark);
}

void Level55_Question::Snap(Object& mark) {
  Text* question = object().GetComponent<Text>();
  Text* glyph = mark.GetComponent<Text>();
  TextLineEnd end, drawn;
  if (!question || !glyph || !LastLineEnd(*question, end) || !LastLineEnd(*glyph, drawn) || drawn.fontSize <= 0) return;
  StopDragging(mark.GetComponent<DraggableItem>());
  TextStyle style;
  style.font = question->font == FontStyle::Bold ? TextFont::Bold : TextFont::Regular;
  style.size = end.fontSize;
  TextMetrics size;
  std::string error;
  float half = TextRaster::Measure(glyph->text, style, size, error) ? size.width * 0.5f : 0;
  float scale = std::fabs(mark.localScale.y) * end.fontSize / drawn.fontSize;
  DOMove(&mark, {end.point.x + half, end.point.y}, kSnapSeconds)->SetEase(Ease::OutBack);
  DOScale(&mark, scale, kSnapSeconds)->SetEase(Ease::OutQuad);
  DORotate(&mark, 0, kSnapSeconds)->SetEase(Ease::OutQuad);
  Weak<Text> weak(glyph);
  FontStyle font = question->font;
  DOColor(glyph, question->color, kSnapSeconds)->OnComplete([weak, font] {
    if (weak) weak->font = font;  // one type with the words around it
  });
}

QX_COMPONENT(Level55_Question);

}  // namespace qx
