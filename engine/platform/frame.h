#pragma once
// One frame of the game, in the order every host runs it: the platform's input, the game's
// time, the picture, the present.
namespace qx {

class App;
class Host;

enum class FrameEnd {
  Quit,    ///< the host was asked to end: nothing ran
  Asleep,  ///< no frame runs while the host sleeps (a minimised window)
  Still,   ///< the game moved on; the picture did not change, or none is drawn
  Drawn,   ///< a new picture was drawn and presented
};

FrameEnd Frame(App& app, Host& host, float dt);

}  // namespace qx
