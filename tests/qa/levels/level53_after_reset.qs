# After a stopped car the level plays as new: three fresh blows are needed, then the car gets through.
open-level 53
wait 0.1
tap sayac
tap araba
wait 4.2
expect markers wrong 0
expect sprite sayac lvrace_counter3
tap sayac
tap sayac
expect shown sayac
tap sayac
expect hidden sayac
tap araba
wait 4.6
expect markers correct 1
wait 3.2
expect scene NextLevel
