# The TV's two buttons held with two fingers light the screen; the tick follows 2 s later.
open-level 22
wait 0.1
expect scene Level22
expect hidden ekran
press 1 btn1
press 2 btn2
expect shown ekran
expect markers correct 0
wait 2.1
expect markers correct 1
release 2
release 1
wait 3.2
expect scene NextLevel
