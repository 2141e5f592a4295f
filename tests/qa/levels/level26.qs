# Open the fridge first, then the elephant goes in.
open-level 26
wait 0.1
expect scene Level26
expect sprite fridge lvst_fridge
tap btn
expect sprite fridge lvst_fridge_open
expect not-interactable btn
drag elephant fridge 0.5
wait 0.1
expect sprite fridge lvst_fridge_full
expect markers correct 0
wait 1
expect markers correct 1
wait 0.6
# The fridge takes the elephant with a thud and the empty tray clears away.
expect animation fridge Shut
expect animation tray Clear
expect sound drum
wait 2.6
expect scene NextLevel
