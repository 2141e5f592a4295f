# Outside tester: three fingers on one button count as three; an early press gives no wrong marker
# and the level still passes once three are held.
open-level 44
wait 0.1
press 1 btn1
wait 0.3
expect markers wrong 0
press 2 btn1
press 3 btn1
wait 1.1
expect markers correct 1
expect markers wrong 0
release 1
release 2
release 3
wait 3.2
expect scene NextLevel
