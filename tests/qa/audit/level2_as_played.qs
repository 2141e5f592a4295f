# Outside tester: the torch lights every burner it touches; the firecracker (the one that completes
# the level) lights all flames, a tick shows, and the level passes 3 s later.
open-level 2
wait 0.1
expect scene Level2
expect shown mesaleTutan
expect hidden candle1/burnPoints[0]
press torch
move candle1
expect shown candle1/burnPoints[0]
# The flame sits above the hand: the firecracker is reached from below.
move 940 700
move firecracker
wait 0.1
release
expect shown candle2/burnPoints[0]
expect shown candle4/burnPoints[0]
expect shown burnPoints[4]
expect markers correct 1
wait 3.2
expect scene NextLevel
