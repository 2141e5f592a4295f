# Lighting the candles one by one lights each of them, but never passes the level: the fourth
# brings a cross and its sound, and when it has gone the flames have flickered out.
open-level 2
wait 0.1
expect scene Level2
press torch/tip
move 740 1200
expect gone mesaleTutan
expect markers wrong 0
move candle1
move candle2
move candle3
move candle4
release
wait 0.1
expect shown candle1/burnPoints[0]
expect shown candle4/burnPoints[0]
expect hidden firecracker/burnPoints[4]
expect markers wrong 1
expect sound wrongAnswer
wait 1.1
expect markers wrong 0
expect hidden candle1/burnPoints[0]
expect hidden candle4/burnPoints[0]
wait 2.5
expect scene Level2
expect markers correct 0
# Lit one by one and put out, the candles still catch all at once from the firecracker.
drag torch/tip firecracker 0.6
wait 0.1
expect shown candle1/burnPoints[0]
expect markers correct 1
wait 3.2
expect scene NextLevel
