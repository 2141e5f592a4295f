# The pad takes three digits, so 100 looks like the smallest; the minus sign beside the display,
# dragged onto 999, makes -999.
open-level 65
wait 0.1
expect scene Level65
tap numpadButtons[9]
tap numpadButtons[9]
tap numpadButtons[9]
expect text inputField "999"
drag minus inputField 0.6
expect text inputField "-999"
expect hidden minus
tap okButton
expect sound buttonClick
expect markers correct 1
expect animation inputField cheer
# The entry has slid left into the minus's room: the tick stands on its right, off the -999.
wait 0.3
expect position inputField 480 1196 2
expect position display 480 1196 2
wait 2.9
expect scene NextLevel
