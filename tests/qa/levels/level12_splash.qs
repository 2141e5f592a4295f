# Dipped in the yellow, the ball lands green with a splash and a squash; the pots themselves shrug.
open-level 12
wait 0.1
tap redPaint
wait 0.1
expect sound nope
drag ball yellowPaint 0.6
wait 0.2
expect sound splash
wait 0.4
expect scale ball 1 1
