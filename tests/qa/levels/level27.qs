# Drag the third lamp off its panel; then the fourth switch lights the two lamps left, and that passes.
open-level 27
wait 0.1
expect scene Level27
drag lamba3 1030 1040 0.4
wait 0.1
expect markers correct 0
wait 2
tap btn4
expect sprite lamba1 lvst_lamp_on
expect sprite lamba2 lvst_lamp_on
wait 0.1
expect markers correct 1
expect not-interactable btn1
wait 3.2
expect scene NextLevel
