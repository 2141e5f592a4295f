# Outside tester: the start screen's readyButton clicks and continues at the furthest unlocked level,
# not at the one played last.
wait 0.2
expect scene StartScreen
tap readyButton
wait 0.3
expect scene Level0
level-passed
wait 0.3
tap nextButton
wait 0.3
expect scene Level1
open-level 0
wait 0.3
key back
wait 0.3
expect scene StartScreen
tap readyButton
expect sound buttonClick
wait 0.3
expect scene Level1
