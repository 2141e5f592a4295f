# Outside tester: the apples do not finish the level; the worm on the hook baits the rod and the fish
# bites after 2 s.
open-level 77
wait 0.1
expect scene Level77
tap apple1Off
expect hidden apple1Off
expect shown apple1On
tap apple2Off
tap apple3Off
wait 0.5
expect markers correct 0
drag kurt oltaOff 0.5
expect hidden kurt
expect hidden oltaOff
expect shown oltaOn
wait 2.1
expect markers correct 1
wait 3.2
expect scene NextLevel
