# The count is of fingers: three fingers on the same button stop the alarm too.
open-level 44
wait 0.1
expect scene Level44
press 1 btn3
press 2 btn3
press 3 btn3
wait 1.1
expect markers correct 1
expect markers wrong 0
release 3
release 2
release 1
wait 3.2
expect scene NextLevel
