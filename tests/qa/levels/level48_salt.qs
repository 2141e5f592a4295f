# Picking up the shaker hides its shadow at once; dropped beside the bowl it stays there.
# Salting the soup pours the salt in and uses the shaker up, but the soup is as hot as before.
open-level 48
wait 0.1
expect scene Level48
expect shown shadow
press tuz
move 820 700
expect hidden shadow
move 760 1100
release
wait 0.5
expect position tuz 760 1100
drag tuz soupTop 0.5
expect shown tuzAkan
expect hidden tuz
drag soup cooler 0.5
wait 1.1
expect shown heat
drag soup timmy 0.5
expect sprite timmy s2drop_timmy_angry
wait 0.6
drag soup cooler 0.5
wait 1.1
expect hidden heat
drag soup timmy 0.5
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
