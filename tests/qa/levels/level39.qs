# Tap 1, 49, 80, 5, 7, 11, 101 as the first question said; it is gone after the first tap.
open-level 39
wait 0.1
expect scene Level39
expect text question "Tap them in order: 1, 49, 80, 5, 7, 11, 101"
tap buttons[4]
expect text question "Tap them in order"
expect shown numbers[0]
tap buttons[0]
tap buttons[0]
expect hidden numbers[2]
tap buttons[1]
tap buttons[5]
tap buttons[3]
tap buttons[2]
tap buttons[6]
expect shown numbers[6]
tap submit
expect hidden numbers[6]
expect markers correct 1
expect not-interactable submit
wait 3.2
expect scene NextLevel
