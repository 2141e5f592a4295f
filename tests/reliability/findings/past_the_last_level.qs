# Skipping or passing the last level (the monkey found it): the game stays on the last level, and
# neither the saved progress nor the question and hint texts name a level past the end.
open-level 77
wait 0.2
expect scene Level77
open-level 78
wait 0.2
expect scene Level77
expect pref lastUnlockedLevel 77
expect no-log-errors
