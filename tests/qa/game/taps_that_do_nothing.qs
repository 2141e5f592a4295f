# The obvious thing to touch that has no answer shrugs with a soft sound: no cross, nothing
# solved, and the real answer still works after it.
open-level 40
wait 0.1
tap b
expect sound nope
expect log "nope: b"
expect markers wrong 0
expect hidden btn
shake
tap btn
expect markers correct 1

open-level 54
wait 0.1
tap zars[2]
expect sound nope
expect log "nope: zars[2]"
tap zars[4]
expect log "nope: zars[4]"
expect markers wrong 0
expect sprite zars[2] lv60_die2

# Anywhere on the pictures but the spot.
open-level 57
wait 0.1
tap upperPicture/tree
expect sound nope
expect log "nope: upperPicture"
tap lowerPicture/house
expect log "nope: lowerPicture"
expect markers wrong 0
expect hidden circle
tap button
expect shown circle
wait 1.1
expect markers correct 1

# The bump only shrugs at a tap; pulling the carpet down is still the way.
open-level 62
wait 0.1
tap carpet
expect sound nope
expect log "nope: initial/carpet"
expect shown initial
press carpet
move 540 400
release
expect hidden initial
wait 2.1
expect markers correct 1

open-level 63
wait 0.1
tap cotton
expect sound nope
expect log "nope: cotton"
tap iron/picture
expect log "nope: iron"
expect markers correct 0
expect markers wrong 0
expect hidden explainer
tap btn
expect markers correct 1

# A tap on OK does not press it; a drag is no tap.
open-level 10
wait 0.1
tap ok
expect sound nope
expect log "nope: level/ok"
expect markers correct 0
drag ok 40 760 0.5
expect markers correct 1

# The padlock of the closed door; gone once the door swings open.
open-level 32
wait 0.1
tap padlock
expect sound nope
expect log "nope: padlock"
expect markers wrong 0
orient 3
wait 0.1
expect hidden padlock

# A gift tapped (not dropped) shrugs where it lies.
open-level 37
wait 0.1
tap items[2]
expect sound nope
expect log "nope: items[2]"
expect markers wrong 0
expect position items[2] 660 340 1
expect no-log-errors
