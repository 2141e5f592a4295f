#pragma once
// The page's own events → the game: device motion as the accelerometer, device orientation,
// the browser's back gesture as the back key, the page's visibility as pause and resume, and the
// first touch asking for motion (iOS) and unlocking sound. Touches, the mouse and the keyboard
// arrive as SDL events and go through SdlInput as on the desktop.
namespace qx {

class App;

class WebInput {
 public:
  /// Installs the page's listeners (once per page).
  explicit WebInput(App& app);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  /// After the frame's SDL events, before SdlInput::Update: hands over sensor readings and back gestures.
  void BeforeUpdate();
  /// After the frame: arms the back gesture again (unless the page is being left).
  void AfterFrame();
  /// While the page covers the game (a sideways phone, the game taken over by another tab) no
  /// frame runs: the game is paused under the cover.
  static bool Held();
  /// Leaves the page as the back gesture would (the back key on the start screen).
  static void LeavePage();
};

}  // namespace qx
