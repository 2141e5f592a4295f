# Outside tester: after the third level (index 2) continue opens the fourth; after the fourth the
# rate prompt; the video icon sends c_rewarded_end_screen and stays interactable; continue leads on
# at once.
open-level 2
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
tap adIcon
expect analytics c_rewarded_end_screen
ad close
wait 0.2
expect interactable adIcon
tap nextButton
wait 0.3
expect scene Level3
level-passed
wait 0.5
expect scene NextLevel
tap nextButton
wait 0.3
expect scene LevelRate
