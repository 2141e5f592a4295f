# The red apple in the empty top socket is the red light, and the cars that kept driving past
# stop for it: the one past the light comes round and queues behind the other.
open-level 23
wait 0.1
expect scene Level23
expect position cars[0] 618 400
expect sprite greenLamp lvdrop_lamp_green
drag apple redLamp 0.6
expect markers correct 1
press apple
move 790 700
move redLamp
release
expect markers correct 1
# The green lamp goes dark with the red one lit.
expect sprite greenLamp lvdrop_lamp_green_off
wait 1.9
expect position cars[1] 480 400
expect position cars[0] 750 400
wait 1.3
expect scene NextLevel
