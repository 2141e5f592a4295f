# The bottle is what the baby needs: brought to her, she stops crying, and it stays at her mouth
# while she drinks (never back on the shelf).
open-level 64
wait 0.1
expect scene Level64
expect hidden babyHappy
drag i babyCry 0.6
expect hidden babyCry
expect shown babyHappy
expect sound sip
expect markers correct 0
wait 1.1
expect markers correct 1
expect shown i
expect position i 635 965 2
expect in-view babyHappy
wait 3.2
expect scene NextLevel
