# 5 (10 - 2 - 3) is the trap. Turning the phone upside down spins the tank once; 10 still passes.
open-level 34
wait 0.1
expect scene Level34
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
expect markers wrong 1
expect text inputField "5"
wait 1.2
expect markers wrong 0
expect scene Level34
orient 2
wait 1
orient 1
wait 0.2
orient 2
wait 1
orient 1
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
expect markers correct 1
wait 3.2
expect scene NextLevel
