# Outside tester: a 1.9-s hold on the text fades it but lifting restores black; a full 2-s hold wins
# at its parent and hides the text.
open-level 35
wait 0.1
expect scene Level35
press text
wait 1.9
release
expect markers correct 0
expect shown text
press text
wait 2.1
expect markers correct 1
expect hidden text
release
wait 3.2
expect scene NextLevel
