# Two blows only: the counter still stands when it reaches 0 at 3 s, stops the car with a cross,
# and when the cross has gone everything is back: counter whole at 3, no cracks, car at the start.
open-level 53
wait 0.1
expect scene Level53
tap sayac
expect sound crack
tap sayac
expect sound crackBig
expect shown sayac/catlak2
tap araba
expect sound engine
wait 1.05
expect sprite sayac lvrace_counter2
wait 1
expect sprite sayac lvrace_counter1
wait 0.9
expect markers wrong 0
wait 0.1
expect sprite sayac lvrace_counter0
expect markers wrong 1
expect not-interactable araba
wait 1.1
expect markers wrong 0
expect sprite sayac lvrace_counter3
expect shown sayac
expect hidden sayac/catlak1
expect hidden sayac/catlak2
expect hidden broken
expect position araba 173 670 1
expect interactable araba
# The car stands still after the reset.
wait 2
expect position araba 173 670 1
expect markers correct 0
expect scene Level53
