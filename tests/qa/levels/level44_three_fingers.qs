# The payoff shows what did it: three fingers come down on the three buttons at once, the clock
# gets a crossed-out bell, and a little later the fingers lift away and the buttons come up.
open-level 44
wait 0.1
press 1 btn1
press 2 btn2
press 3 btn3
wait 1.1
expect markers correct 1
release 1
release 2
release 3
wait 0.5
expect animation finger1 Press
expect animation finger2 Press
expect animation finger3 Press
expect position finger2 540 620 1
expect animation muted Mute
expect scale muted 1 1 0.01
expect scale btn2 0.85 0.85 0.01
wait 1.5
# the fingers gone, the buttons are up again
expect position finger2 540 700 1
expect scale btn2 1 1 0.01
wait 1
expect scene NextLevel
