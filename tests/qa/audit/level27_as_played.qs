# Outside tester: with lamba3 in its panel no switch passes; dragged past the panel's right half it
# flies off, and btn4 then lights lamps 1 and 2 and wins.
open-level 27
wait 0.1
expect scene Level27
tap btn4
expect sound buttonClick
expect sprite lamba1 lvst_lamp_on
expect sprite lamba2 lvst_lamp_on
expect sprite lamba3 lvst_lamp_off
wait 0.3
expect markers correct 0
tap btn4
expect sprite lamba3 lvst_lamp_on
expect sprite lamba1 lvst_lamp_off
drag lamba3 1070 1040
wait 0.2
tap btn4
expect markers correct 1
expect not-interactable btn1
expect not-interactable btn4
wait 3.2
expect scene NextLevel
