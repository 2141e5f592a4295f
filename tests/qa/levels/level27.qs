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
# The lamps left glow in a halo, one after the other, and where the third stood its bare socket
# shows, so the still tells which lamp was taken out.
wait 0.5
expect animation panel/glow1 Glow
expect scale panel/glow2 1.05 1.05 0.01
expect shown panel/socket
wait 2.7
expect scene NextLevel
