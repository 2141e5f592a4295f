# A lone press on either button does nothing, also when both are tapped one after the other.
open-level 33
wait 0.1
expect scene Level33
tap btn1
expect sound buttonClick
tap btn2
press 1 btn1
release 1
wait 1
expect markers correct 0
expect markers wrong 0
expect scene Level33
