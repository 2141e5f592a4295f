# The black paint colours the sheep it is put down on, not the ones it is carried past; the first
# black sheep gives the answer after 1.5 s.
open-level 28
wait 0.1
expect scene Level28
expect sprite sheep3 lvdrop_sheep_white
press paint
move 540 500
move sheep3
expect sprite sheep3 lvdrop_sheep_white
move 220 780
move sheep0
release
wait 0.1
expect sprite sheep0 lvdrop_sheep_black
expect sprite sheep1 lvdrop_sheep_white
expect sprite sheep3 lvdrop_sheep_white
expect markers correct 0
wait 1.6
expect markers correct 1
drag paint sheep2 0.4
wait 1.6
expect markers correct 1
wait 0.6
# The flock hops to welcome its black sheep; the used pot fades.
expect animation sheep0 Baa
expect animation paint UsedUp
expect sound baa
wait 1.2
expect scene NextLevel
