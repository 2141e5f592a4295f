# Outside tester: every dog tap gives a wrong marker, the cat the correct one once.
open-level 41
wait 0.1
expect scene Level41
tap dog[0]
expect markers wrong 1
tap dog[0]
expect markers wrong 2
tap dog[7]
expect markers wrong 3
tap cat
expect markers correct 1
expect not-interactable cat
tap cat
expect markers correct 1
wait 3.2
expect scene NextLevel
