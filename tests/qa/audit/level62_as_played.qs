# Outside tester: a short pull does nothing; the carpet pulled down far enough shows the mouse run.
open-level 62
wait 0.1
expect scene Level62
expect hidden final
press carpet
move 540 560
release
expect hidden final
press carpet
move 560 400
expect hidden initial
expect shown final
release
wait 2.1
expect markers correct 1
wait 3.2
expect scene NextLevel
