# The pictures a player may poke at in these levels do nothing, and say so with the soft "nope":
# the sisters' pictures (24), the scale's syllables (50), the word to reverse (59), the teacup
# (70), the rocket before its countdown (73), the house and the zombies (75).
open-level 24
wait 0.1
tap picture/sisterOld
expect sound nope
expect markers wrong 0
open-level 50
wait 0.1
tap syllable4
expect sound nope
expect text inputField ""
open-level 59
wait 0.1
tap word
expect sound nope
open-level 70
wait 0.1
tap cup
expect sound nope
open-level 73
wait 0.1
tap rocket
expect sound nope
expect hidden numbers[0]
open-level 75
wait 0.1
tap safePlace
expect sound nope
tap zombies[1]
expect sound nope
expect markers wrong 0
expect markers correct 0
expect no-log-errors
