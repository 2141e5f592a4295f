#pragma once
// The browser's frame loop: the page's animation frames drive App's frames, in the desktop's
// order, at the game's target frame rate at most.
#ifdef __EMSCRIPTEN__
namespace qx {

class App;

/// Hands the loop to the browser; returns only in the sense that main unwinds (the app lives on).
int RunWebLoop(App& app);
/// The app the loop runs (nullptr before RunWebLoop).
App* WebApp();

}  // namespace qx
#endif
