#pragma once
// The browser page's host: the page's animation frames drive the game's frames, at the game's
// target frame rate at most.
namespace qx {

class App;

/// The app the page runs (nullptr before its loop started).
App* WebApp();

}  // namespace qx
