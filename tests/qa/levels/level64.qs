# The bottle is what the baby needs: brought to her, she stops crying.
open-level 64
wait 0.1
expect scene Level64
expect hidden babyHappy
drag i babyCry 0.6
expect hidden babyCry
expect shown babyHappy
expect hidden i
expect markers correct 0
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
