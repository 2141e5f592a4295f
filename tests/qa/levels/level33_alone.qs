# A lone press on either button does nothing, also when both are tapped one after the other.
open-level 33
wait 0.1
expect scene Level33
press btn1
expect sound buttonClick
release
# alone it does nothing, and the button shrugs when let go
expect sound nope
tap btn2
expect sound nope
press 1 btn1
release 1
wait 1
expect markers correct 0
expect markers wrong 0
expect scene Level33
