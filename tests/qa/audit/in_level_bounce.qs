# Outside tester: the hint button bounces first 60 s after the level starts, the skip button at 120 s;
# each bounce ends at the resting scale.
open-level 0
wait 59.9
expect scale hintButton 1 1
wait 0.4
expect scale LevelUI/BottomBar/skipButton 1 1
expect scale hintButton 1.15 1.15 0.12
wait 1.0
expect scale hintButton 1 1
wait 58.5
expect scale LevelUI/BottomBar/skipButton 1 1
wait 0.4
expect scale LevelUI/BottomBar/skipButton 1.15 1.15 0.12
expect scale hintButton 1.15 1.15 0.12
wait 1.0
expect scale LevelUI/BottomBar/skipButton 1 1
expect scale hintButton 1 1
