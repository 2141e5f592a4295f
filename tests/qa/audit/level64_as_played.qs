# Outside tester: i dropped on the crying baby calms it.
open-level 64
wait 0.1
expect scene Level64
expect hidden babyHappy
drag i babyCry 0.5
expect hidden babyCry
expect shown babyHappy
expect hidden i
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
