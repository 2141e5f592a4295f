# Neither button is the right one: both held together are. The red one clicks on every press.
open-level 33
wait 0.1
expect scene Level33
press 1 btn2
press 2 btn1
expect sound buttonClick
expect markers correct 1
release 1
release 2
# the two buttons stay sunk together while the tick shows
wait 0.3
expect scale btn1 0.85 0.85 0.01
expect scale btn2 0.85 0.85 0.01
# two fingers press them at once, and both light up rather than grey out
expect animation press[0] Press
expect animation press[1] Press
expect animation btn1/glow Lit
expect animation btn2/glow Lit
expect animation spark Flash
wait 2.9
expect scene NextLevel
