# An empty grid is wrong; the cross shows at the submit key and the level goes on.
open-level 49
wait 0.1
expect scene Level49
tap submit
expect markers wrong 1
expect interactable submit
wait 1.2
expect markers wrong 0
expect scene Level49
