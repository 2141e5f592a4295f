# A tapped cloth shrugs. Dropped on the bull itself, the red cloth does nothing: the bull
# shrugs and the cloth goes back on the line. Carried into the paddock, it is held up there and
# swept aside as the bull charges, so the bull ends in the paddock facing the cloth beside it,
# not under it. Let in near the paddock's left end, the bull stops short of the edge with room
# for the cloth on its right.
open-level 43
wait 0.1
# a cloth only tapped, not carried, shrugs
tap blueCloth
expect sound nope
drag red bull 0.6
wait 0.5
expect sound nope
expect position red 810 445 2
expect position bull 480 730
drag red 300 1130 0.8
wait 0.8
expect markers correct 1
expect sound swish
expect position bull 430 1190 2
expect position red 690 1200 2
expect scale bull -1 1
expect animation bull/dust Puff
# the tick on the verge above where the bull stood, clear of the bull and the cloth
expect position CorrectMarker 480 885 2
wait 3.2
expect scene NextLevel
