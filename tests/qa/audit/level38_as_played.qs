# Outside tester: the letter dropped on the question q rewrites it and vanishes; the marker comes 1.5 s later.
open-level 38
wait 0.1
expect scene Level38
drag L q
expect text q "Complete the level please"
wait 1.4
expect markers correct 0
wait 0.2
expect markers correct 1
wait 3.2
expect scene NextLevel
