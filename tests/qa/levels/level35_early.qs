# Lifting the finger early brings the text back; the next hold needs a full 2 s again. Taps do nothing.
open-level 35
wait 0.1
expect scene Level35
tap text
tap text
press 1 text
wait 1.9
release 1
wait 0.5
expect shown text
expect markers correct 0
expect markers wrong 0
press 1 text
wait 1.8
expect markers correct 0
wait 0.3
expect markers correct 1
release 1
