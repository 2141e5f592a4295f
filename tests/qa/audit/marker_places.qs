# Outside tester: markers appear where each level puts them ("at X's position"; "inside Q" keeps the
# template's own centred placement, so it lands on Q's middle), then step beside or above the
# picture or entry there, so that it stays in view.
# A wrong marker shakes sideways, so its x is checked loosely.
open-level 40
wait 0.1
shake
tap btn
expect position CorrectMarker 540 598 6
open-level 41
wait 0.1
tap dog[0]
expect position WrongMarker 222 1382 20
tap cat
expect position CorrectMarker 687 1003 6
open-level 44
wait 0.1
press 1 btn2
wait 0.3
press 2 btn1
press 3 btn3
wait 1.1
expect position CorrectMarker 944 990 6
release 1
release 2
release 3
open-level 45
wait 0.1
drag number q 0.5
wait 1.6
expect position CorrectMarker 540 960 6
open-level 49
wait 0.1
tap submit
expect position WrongMarker 909 330 20
open-level 50
wait 0.1
tap submit
expect position WrongMarker 864 1010 20
tap buttons[6]
tap submit
expect position CorrectMarker 862 1010 6
open-level 54
wait 0.1
shake
wait 1.1
expect position CorrectMarker 540 530 6
open-level 57
wait 0.1
tap button
wait 1.1
expect position CorrectMarker 830 335 6
open-level 61
wait 0.1
drag nine 240 830
wait 1.1
expect position CorrectMarker 540 328 6
open-level 63
wait 0.1
tap btn
expect position CorrectMarker 540 670 6
open-level 65
wait 0.1
tap okButton
expect position WrongMarker 952 1295 20
# Put between the two halves of the cut card, on neither, the tick still steps off them.
open-level 66
wait 0.1
tap items[0]
tap items[1]
wait 1.1
tap items[2]
tap items[3]
wait 1.1
tap items[5]
tap items[6]
wait 1.1
tap items[7]
tap items[8]
wait 1.1
press splitStartBtn
move splitEndBtn
release
wait 1.6
expect position CorrectMarker 625 1139 6
open-level 67
wait 0.1
tap buttons[0]
tap buttons[4]
expect position WrongMarker 962 765 20
wait 0.6
tap buttons[0]
tap buttons[5]
tap buttons[6]
expect position CorrectMarker 540 1200 6
open-level 77
wait 0.1
drag kurt oltaOff 0.5
wait 2.1
expect position CorrectMarker 807 460 6
