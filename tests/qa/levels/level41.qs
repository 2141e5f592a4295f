# The cat walks among the guide dogs: it is the one that is not a dog.
open-level 41
wait 0.1
expect scene Level41
expect text /title "Level 42"
tap cat
expect markers correct 1
expect not-interactable cat
wait 0.6
# The cat hops and mews.
expect animation cat Meow
expect sound meow
wait 2.6
expect scene NextLevel
