#pragma once
// One frame of the game, in the order every host runs it: the platform's input, the game's
// time, the picture, the present. And the loop of a host in real time around it.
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

/// Runs frames in real time at the services' frame rate until the host is asked to quit, or
/// until `frameLimit` frames (0: no limit), counting the frames a still screen sleeps through.
/// While nothing in the game is live (App::NextDue), the loop sleeps until the next timed
/// action is due or input comes; the time slept is then made up by one step before the
/// frame that takes the input, so game time keeps with real time and what starts on the frame
/// that wakes starts as on any other.
void RunInRealTime(App& app, Host& host, int frameLimit);

}  // namespace qx
