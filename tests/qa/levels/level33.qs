# Neither button is the right one: both held together are. The red one clicks on every press.
open-level 33
wait 0.1
expect scene Level33
press 1 btn2
press 2 btn1
expect sound buttonClick
expect markers correct 1
release 1
release 2
wait 3.2
expect scene NextLevel
