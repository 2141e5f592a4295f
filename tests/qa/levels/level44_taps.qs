# Tapping the buttons one after another never stops the alarm: when the taps stop, each tapped
# button shrugs (no cross, the alarm rings on).
open-level 44
wait 0.1
expect scene Level44
expect sound bell
tap btn1
tap btn2
tap btn3
wait 0.3
expect no-sound
wait 0.4
expect sound nope
expect markers wrong 0
expect animation clock Ringing
wait 2
expect markers wrong 0
expect markers correct 0
expect scene Level44
