# A tap on the obvious thing that does nothing in these levels gets the soft "nope", not silence.
open-level 14
wait 0.1
tap panel/cat
expect sound nope
open-level 19
wait 0.1
tap baby
expect sound nope
open-level 22
wait 0.1
tap 400 900
expect sound nope
open-level 23
wait 0.1
tap trafficLight/yellowLamp
expect sound nope
open-level 25
wait 0.1
tap bottle
expect sound nope
open-level 4
wait 0.1
tap flowerClose
expect sound nope
