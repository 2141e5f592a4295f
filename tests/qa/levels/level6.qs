# Smallest to biggest among the animals: mouse, lion, elephant; the tree stays out.
open-level 6
wait 0.1
expect scene Level6
expect hidden numbers[0]
tap fare
expect shown numbers[0]
tap aslan
tap fare
expect hidden numbers[2]
tap fil
expect shown numbers[2]
expect hidden numbers[3]
tap submit
# the order chosen stays on the cards while the animals hop in it
expect shown numbers[0]
expect shown numbers[2]
expect markers correct 1
expect not-interactable submit
# the tick stands by Submit, clear of every card; the tree fades and is stamped out of the race
expect in-view fil/picture
expect in-view agac/picture
wait 0.5
expect animation fare/picture Solved
expect animation aslan/picture Solved
expect animation agac/picture Out
expect animation agac/notAnimal Stamp
expect sound stamp
wait 2.7
expect scene NextLevel
