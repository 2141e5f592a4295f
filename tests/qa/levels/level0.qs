# The lion is the king of the jungle: its tick shows for a second, then the level passes.
open-level 0
wait 0.1
expect scene Level0
tap aslan
wait 0.1
expect shown level/correctIconPrefab
expect not-interactable aslan
wait 0.8
expect scene Level0
wait 0.3
expect scene NextLevel
