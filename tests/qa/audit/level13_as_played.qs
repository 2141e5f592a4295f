# Outside tester: march and may are wrong; feb wins and locks.
open-level 13
wait 0.1
expect scene Level13
tap march
expect markers wrong 1
tap may
expect markers wrong 2
tap feb
expect not-interactable feb
expect markers correct 1
wait 3.2
expect scene NextLevel
