# 67 is right: the "?" beside the old sister becomes her age, and the gap of three years shows
# under both sisters.
open-level 24
wait 0.1
tap numpadButtons[6]
tap numpadButtons[7]
tap okButton
wait 0.6
expect text picture/ageSisterNowSolved "67"
expect scale picture/ageSisterNowSolved 1 1
expect sound pop
# Under both sisters the same gap shows: three years younger then, and still.
wait 0.3
expect text picture/gap1/label "−3"
expect scale picture/gap1 1 1 0.01
expect scale picture/gap2 1 1 0.01
# The tick stands right of the answer box, below the strip and above the keys: it touches
# neither the strip with its gap tags nor a key.
expect position CorrectMarker 922 1030 20
