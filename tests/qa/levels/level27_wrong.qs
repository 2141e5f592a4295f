# With the third lamp on its panel no switch pattern passes: the switches never light all three.
open-level 27
wait 0.1
expect scene Level27
tap btn4
expect sprite lamba1 lvst_lamp_on
expect sprite lamba2 lvst_lamp_on
expect sprite lamba3 lvst_lamp_off
tap btn4
expect sprite lamba3 lvst_lamp_on
tap btn1
tap btn3
expect sprite lamba1 lvst_lamp_on
expect sprite lamba2 lvst_lamp_on
expect sprite lamba3 lvst_lamp_off
tap btn2
tap btn1
tap btn3
tap btn2
wait 1
expect markers correct 0
expect scene Level27
# Dragged but let go inside the panel, the lamp stays and nothing passes.
drag lamba3 880 1100 0.3
wait 0.5
expect position lamba3 880 1100 2
tap btn4
tap btn4
wait 1
expect markers correct 0
