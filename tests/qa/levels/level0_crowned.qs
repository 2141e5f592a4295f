# The king is crowned: the lion roars and a crown drops onto its head before the level passes.
open-level 0
wait 0.1
tap aslan
wait 0.6
expect sound roar
expect animation aslan/crown Solved
expect position aslan/crown 715 750 3
expect scale aslan/crown 1 1
# The others bow to the king, leaning towards the lion, and the crown sparkles.
expect animation fil/picture Bow
expect animation fare/picture Bow
expect scale slot/picture 0.86 0.86 0.01
expect scale aslan/sparkle2 1 1 0.01
expect scene Level0
