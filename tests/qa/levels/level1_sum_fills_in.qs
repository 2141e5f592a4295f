# The right answer fills in the sum on the card, the halving shown: "30 + 10 = 40".
open-level 1
wait 0.1
tap numpadButtons[4]
tap numpadButtons[0]
tap okButton
wait 0.6
expect text picture/equationSolved "30 + 10 = 40"
expect scale picture/equationSolved 1 1
expect scale picture/equation 0.8 0.8
