# Outside tester: any sheep touched turns black; the first touch wins 1.5 s later, once.
open-level 28
wait 0.1
expect scene Level28
drag paint sheep0
expect sprite sheep0 lvdrop_sheep_black
wait 1.4
expect markers correct 0
wait 0.2
expect markers correct 1
wait 3.2
expect scene NextLevel
