# The teddy bear itself is no present: put on her card it changes nothing, and rather than hide
# her face it sits down beside her.
open-level 74
wait 0.1
expect scene Level74
drag teddy kid 0.5
expect sprite kid s2drop_girl_sad
wait 0.4
expect position teddy 715 1000
expect shown gift
expect markers correct 0
drag gift kid 0.6
wait 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
