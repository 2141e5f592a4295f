# Every dog tapped is wrong, again and again, one cross per tap; the cat answers once.
open-level 41
wait 0.1
expect scene Level41
tap dog[0]
tap dog[0]
tap dog[4]
tap dog[7]
expect markers wrong 4
wait 1.2
expect markers wrong 0
expect interactable dog[0]
tap cat
tap cat
expect markers correct 1
expect markers wrong 0
wait 3.2
expect scene NextLevel
