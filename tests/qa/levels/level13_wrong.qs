# March and May are wrong: a cross at the month, the level goes on.
open-level 13
wait 0.1
expect scene Level13
tap may
expect markers wrong 1
tap march
expect markers wrong 2
wait 1.2
expect markers wrong 0
expect scene Level13
tap feb
expect markers correct 1
wait 3.2
expect scene NextLevel
