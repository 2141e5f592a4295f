# Tapping all three apples drops them from the tree but does not finish the level; an apple on
# the hook catches nothing and rolls back to where it fell.
open-level 77
wait 0.1
expect scene Level77
tap apple1Off
tap apple2Off
tap apple3Off
expect hidden apple1Off
expect shown apple1On
expect shown apple2On
expect shown apple3On
wait 3
expect markers correct 0
drag apple2On oltaOff 0.6
wait 0.4
expect position apple2On 230 820
expect shown oltaOff
expect markers correct 0
drag kurt oltaOff 0.6
wait 2.1
expect markers correct 1
wait 3.2
expect scene NextLevel
