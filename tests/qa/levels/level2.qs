# The firecracker is wired to every candle: touching it with the torch lights them all, with a
# tick above the candles and the correct sound, and passes 3 s later.
open-level 2
wait 0.1
expect scene Level2
expect shown mesaleTutan
expect hidden candle1/burnPoints[0]
drag torch/tip firecracker 0.6
wait 0.1
expect shown candle1/burnPoints[0]
expect shown candle4/burnPoints[0]
expect shown firecracker/burnPoints[4]
expect sound correctAnswer
expect markers correct 1
expect position CorrectMarker 440 1322 2
wait 2.7
expect scene Level2
wait 0.4
expect scene NextLevel
