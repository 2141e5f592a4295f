# Outside tester: the badges follow the tap order; a wrong order clears them; fare, aslan, fil
# (agac left out) and submit wins.
open-level 6
wait 0.1
expect scene Level6
tap agac
expect shown numbers[0]
tap agac
expect hidden numbers[1]
tap submit
expect markers wrong 1
expect hidden numbers[0]
tap fare
expect shown numbers[0]
tap aslan
tap fil
expect shown numbers[2]
expect hidden numbers[3]
tap submit
# the winning order stays on the cards
expect shown numbers[0]
expect shown numbers[2]
expect not-interactable submit
expect markers correct 1
wait 3.2
expect scene NextLevel
