# Keys typed while the hint card covers the pad are not the level's; once it is closed they type again.
open-level 1
wait 0.1
tap hintButton
wait 0.4
expect shown LevelUI/HintPanel/bg
type 40
expect text inputField ""
tap hintOkButton
wait 0.4
type 4
expect text inputField "4"
