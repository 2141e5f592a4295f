# Outside tester: 9 is wrong; upside down plays "level37" on the level object once; 10 wins.
open-level 34
wait 0.1
expect scene Level34
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
expect markers wrong 1
orient 2
wait 0.1
expect animation level level37
orient 1
tap plusButton
expect text inputField "10"
tap submitButton
expect not-interactable submitButton
expect markers correct 1
wait 3.2
expect scene NextLevel
