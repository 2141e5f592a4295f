# 67 is right: the "?" beside the old sister becomes her age.
open-level 24
wait 0.1
tap numpadButtons[6]
tap numpadButtons[7]
tap okButton
wait 0.6
expect text picture/ageSisterNowSolved "67"
expect scale picture/ageSisterNowSolved 1 1
expect sound pop
