// "Do, Re, Mi, Fa, Sol: which letter is Sol?" In letter names the scale starts at C for Do, so
// Sol is G. The note keys A to G each put their one letter in the answer box.
#include "game/levels/level54.h"

namespace qx {

QX_COMPONENT(Level54);

}  // namespace qx
