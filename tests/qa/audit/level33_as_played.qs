# Outside tester: one button alone does nothing; both held win; btn1 clicks on every press.
open-level 33
wait 0.1
expect scene Level33
press 1 btn1
expect sound buttonClick
release 1
press 2 btn2
expect markers correct 0
press 1 btn1
expect markers correct 1
expect markers wrong 0
release 1
release 2
wait 3.2
expect scene NextLevel
