# Outside tester: the dragged object touching stuff hides it and wins at parent.
open-level 17
wait 0.1
expect scene Level17
expect shown stuff
drag donut stuff
expect hidden stuff
expect markers correct 1
wait 3.2
expect scene NextLevel
