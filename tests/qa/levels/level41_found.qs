# The cat found: the dogs fade back, a glow rises behind the cat and it says so in a bubble,
# beside the tick rather than under it. A dog tapped after that draws no cross.
open-level 41
wait 0.1
tap cat
wait 0.6
expect animation dog[0] Dim
expect animation dog[7] Dim
expect animation catGlow Found
expect animation meow Say
expect scale meow 1 1 0.01
expect text meow/text "Meow!"
tap dog[4]
expect markers wrong 0
expect markers correct 1
wait 2.6
expect scene NextLevel

language tr
open-level 41
wait 0.1
tap cat
wait 0.6
expect text meow/text "Miyav!"
