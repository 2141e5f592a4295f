# The cat walks among the guide dogs: it is the one that is not a dog.
open-level 41
wait 0.1
expect scene Level41
expect text /title "Level 42"
tap cat
expect markers correct 1
expect not-interactable cat
wait 3.2
expect scene NextLevel
