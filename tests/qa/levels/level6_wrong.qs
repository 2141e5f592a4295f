# The tree in the line is wrong, so is stopping after two or submitting nothing; each starts over.
open-level 6
wait 0.1
expect scene Level6
tap agac
tap fare
tap aslan
tap fil
expect shown numbers[3]
tap submit
expect markers wrong 1
expect hidden numbers[0]
expect hidden numbers[3]
wait 1.2
tap fare
tap aslan
tap submit
expect markers wrong 1
wait 1.2
tap submit
expect markers wrong 1
wait 1.2
expect markers wrong 0
expect scene Level6
tap fare
expect shown numbers[0]
tap aslan
tap fil
tap submit
expect markers correct 1
wait 3.2
expect scene NextLevel
