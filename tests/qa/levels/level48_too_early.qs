# Hot soup makes Timmy angry, and so does soup offered within the second after the second
# cooling; the bowl slides home after every drag, also after the winning offer.
open-level 48
wait 0.1
expect scene Level48
drag soup timmy 0.5
expect sprite timmy s2drop_timmy_angry
wait 0.6
expect position soup 400 600
drag soup cooler 0.5
wait 0.6
drag soup cooler 0.3
drag soup timmy 0.3
expect sprite timmy s2drop_timmy_angry
expect shown heat
wait 0.6
expect hidden heat
expect markers correct 0
drag soup timmy 0.5
expect sprite timmy s2drop_timmy_smiling
wait 0.6
expect position soup 400 600
wait 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
