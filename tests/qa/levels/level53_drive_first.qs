# Starting the car first and smashing the counter before it reaches 0 also gets the car home.
open-level 53
wait 0.1
expect scene Level53
tap araba
wait 1.5
expect sprite sayac lvrace_counter2
tap sayac
tap sayac
tap sayac
expect sound smash
expect hidden sayac
wait 2
expect markers wrong 0
wait 1
expect markers correct 1
wait 3.2
expect scene NextLevel
