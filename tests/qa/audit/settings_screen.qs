# Outside tester: each switch clicks, stores its setting and swaps the pair's looks; the
# notifications pair only changes its look; a social button pays its reward once on the return to
# the game; close goes back to the level.
open-level 0
wait 0.3
tap settingsButton
wait 0.3
expect scene Settings
expect sprite soundOnButton button_green
expect sprite soundOffButton button_grey
tap soundOffButton
expect sound buttonClick
expect sprite soundOnButton button_grey
expect sprite soundOffButton button_red
tap musicOffButton
expect sprite musicOnButton button_grey
expect sprite musicOffButton button_red
tap notificationOffButton
expect sprite notificationOffButton button_red
expect sprite notificationOnButton button_grey
tap facebookButton
expect url fb://
pause
resume
expect coins 100
expect pref facebookClaimed 1
expect hidden facebookBonusIcon
tap facebookButton
pause
resume
expect coins 100
tap closeButton
wait 0.3
expect scene Level0
tap settingsButton
wait 0.3
expect sprite soundOffButton button_red
expect sprite musicOffButton button_red
expect hidden facebookBonusIcon
