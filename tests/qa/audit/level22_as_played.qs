# Outside tester: one button, released, then the other does nothing; both held shows ekran and wins 2 s later.
open-level 22
wait 0.1
expect scene Level22
expect hidden ekran
press 1 btn1
release 1
press 2 btn2
expect hidden ekran
press 1 btn1
expect shown ekran
wait 1.9
expect markers correct 0
wait 0.2
expect markers correct 1
release 1
release 2
wait 3.2
expect scene NextLevel
