# Outside tester: a race without nitro is lost (wrong marker at 3 s, then reset); the nitro on the
# player's car wins the next race in 1.5 s.
open-level 56
wait 0.1
expect scene Level56
tap goButton
expect not-interactable goButton
wait 3.1
expect markers wrong 1
wait 1.1
expect interactable goButton
drag nitro blue 0.3
expect hidden nitro
wait 1.3
tap goButton
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
