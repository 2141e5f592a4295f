# Lighting the candles one by one lights each of them, but never passes the level.
open-level 2
wait 0.1
expect scene Level2
press torch/tip
move 740 1200
expect gone mesaleTutan
move candle1
move candle2
move candle3
move candle4
release
wait 0.1
expect shown candle1/burnPoints[0]
expect shown candle4/burnPoints[0]
expect hidden firecracker/burnPoints[4]
wait 3.5
expect scene Level2
expect markers correct 0
