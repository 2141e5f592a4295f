# The teddy, the ball and the book do not calm her: each slides back to the shelf.
open-level 64
wait 0.1
expect scene Level64
drag teddy babyCry 0.5
drag ball babyCry 0.5
drag book babyCry 0.5
wait 0.4
expect position teddy 180 490
expect position ball 420 490
expect position book 900 490
expect shown babyCry
expect hidden babyHappy
expect markers correct 0
expect markers wrong 0
drag i babyCry 0.6
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
