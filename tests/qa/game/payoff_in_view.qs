# What the player just achieved stays in view while its tick shows, and a wrong entry stays
# readable beside its cross; the tick of the zoomed-out room keeps its own size.
open-level 0
wait 0.1
tap aslan
wait 0.4
expect in-view aslan/picture

open-level 12
wait 0.1
drag ball yellowPaint 0.6
wait 0.4
expect markers correct 1
expect in-view ball

open-level 26
wait 0.1
tap btn
drag elephant fridge 0.5
wait 1.4
expect markers correct 1
expect in-view fridge

open-level 28
wait 0.1
drag paint sheep0 0.4
wait 1.9
expect markers correct 1
expect in-view sheep0

open-level 52
wait 0.1
drag lamp light 0.8
wait 3.5
expect markers correct 1
expect in-view cat

open-level 62
wait 0.1
press carpet
move 540 400
release
wait 2.5
expect markers correct 1
expect in-view mouse

open-level 77
wait 0.1
drag kurt oltaOff 0.6
wait 2.5
expect markers correct 1
expect in-view fish

open-level 46
wait 0.1
press 0 240 960
press 1 840 960
move 0 500 960
move 1 580 960
release 0
release 1
wait 0.1
tap socks
wait 0.5
expect markers correct 1
expect in-view socks
# The tick waits above where the socks land, under the level rather than the zoomed room: its
# own size without undoing a zoom (the zoomed case is the marker unit test's).
expect scale CorrectMarker 1 1 0.05

# The pads: the wrong entry can still be read.
open-level 1
wait 0.1
tap numpadButtons[1]
tap numpadButtons[7]
tap okButton
wait 0.3
expect markers wrong 1
expect in-view inputField
expect text inputField "17"

open-level 21
wait 0.1
tap numpadButtons[1]
tap numpadButtons[0]
tap okButton
wait 0.3
expect markers wrong 1
expect in-view inputField

open-level 3
wait 0.1
tap submitButton
wait 0.3
expect markers wrong 1
expect in-view inputField

open-level 59
wait 0.1
tap buttons[2]
tap buttons[0]
tap buttons[19]
tap buttons[18]
tap submit
wait 0.3
expect markers wrong 1
expect in-view inputField
expect no-log-errors
