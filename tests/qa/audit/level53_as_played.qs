# Outside tester: two blows only: the counter stops the car at 3 s and all is reset; three blows first
# and the car arrives 4.5 s after the start.
open-level 53
wait 0.1
expect scene Level53
tap sayac
expect shown catlak1
tap sayac
expect shown catlak2
tap araba
expect not-interactable araba
wait 3.05
expect markers wrong 1
wait 1.1
expect shown sayac
expect hidden catlak1
expect hidden catlak2
expect hidden broken
expect interactable araba
tap sayac
tap sayac
tap sayac
expect hidden sayac
expect shown broken
tap araba
wait 4.4
expect markers correct 0
wait 0.2
expect markers correct 1
wait 3.2
expect scene NextLevel
