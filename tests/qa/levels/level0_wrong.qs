# The elephant is only the biggest: a cross for a second, the button stays, the level goes on.
open-level 0
wait 0.1
expect scene Level0
tap fil
wait 0.1
expect shown level/wrongIconPrefab
expect interactable fil
wait 1.0
expect gone level/wrongIconPrefab
expect scene Level0
tap fil
tap slot
wait 0.1
expect shown level/wrongIconPrefab
wait 1.0
expect gone level/wrongIconPrefab
tap aslan
wait 1.2
expect scene NextLevel
