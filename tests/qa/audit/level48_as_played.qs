# Outside tester: the soup offered at once is refused; two cooling contacts and a second later the
# steam is gone and the boy eats it; the shaker dropped on the soup pours salt.
open-level 48
wait 0.1
expect scene Level48
expect shown shadow
press tuz
move soup
expect hidden shadow
release
expect shown tuzAkan
expect hidden tuz
drag soup timmy 0.3
wait 0.6
expect markers correct 0
expect shown heat
drag soup cooler 0.3
wait 0.7
drag soup cooler 0.3
wait 0.7
expect shown heat
drag soup timmy 0.3
wait 0.7
expect markers correct 0
wait 0.5
expect hidden heat
drag soup timmy 0.3
wait 0.6
expect position soup 400 600 2
wait 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
