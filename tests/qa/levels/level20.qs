# Each blue button vanishes after one click; the six of them make the six clicks. Red only clicks.
open-level 20
wait 0.1
expect scene Level20
tap redButton
expect sound buttonClick
expect markers correct 0
expect markers wrong 0
expect text question "Click on the blue button 6 times."
tap blueButtons[0]
expect text question "Click on the blue button 5 times."
expect gone blueButtons[0]
wait 0.1
expect markers correct 0
tap blueButtons[1]
tap blueButtons[2]
tap blueButtons[3]
tap blueButtons[4]
expect text question "Click on the blue button 1 time."
expect markers correct 0
tap blueButtons[5]
expect text question "Six blue buttons, six clicks!"
expect markers correct 1
wait 3.2
expect scene NextLevel
