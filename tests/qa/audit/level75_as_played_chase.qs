# Outside tester: zombies move only while the man is dragged; letting go freezes them; being caught
# gives a wrong marker and puts everyone back at once.
open-level 75
wait 0.1
press guy
move 260 420
wait 0.2
release
# where the chase left it (measured), and still there a second later
expect position zombies[1] 525.6 345.5 2
wait 1
expect position zombies[1] 525.6 345.5 2
press guy
move zombies[1]
wait 0.3
expect markers wrong 1
expect position guy 210 400 1
expect position zombies[1] 620 320 1
release
