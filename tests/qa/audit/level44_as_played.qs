# Outside tester: one finger alone makes its button shrug once the hand has settled (no cross);
# three fingers at once win after 1 s.
open-level 44
wait 0.1
expect scene Level44
press 1 btn2
wait 0.7
expect markers wrong 0
expect log "nope: btn2"
release 1
wait 1.1
press 1 btn1
press 2 btn2
press 3 btn3
wait 0.5
expect markers wrong 0
wait 0.6
expect markers correct 1
release 1
release 2
release 3
wait 3.2
expect scene NextLevel
