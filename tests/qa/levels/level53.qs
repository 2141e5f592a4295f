# Three taps smash the counter; with nothing left to stop it, the car reaches the line 4.5 s after it starts.
open-level 53
wait 0.1
expect scene Level53
expect sprite sayac lvrace_counter3
expect hidden sayac/catlak1
tap sayac
expect shown sayac/catlak1
tap sayac
expect shown sayac/catlak2
tap sayac
expect hidden sayac
expect shown broken
tap araba
expect not-interactable araba
wait 4.4
expect markers correct 0
wait 0.2
expect markers correct 1
expect animation flag cheer
expect position araba 907 670 1
wait 3.2
expect scene NextLevel
