# A wrong entry fills in nothing; the right one shows the product first: "3 + 9 + 3 = 15".
open-level 9
wait 0.1
tap numpadButtons[2]
tap numpadButtons[4]
tap okButton
wait 0.6
expect scale picture/equationSolved 0.5 0.5
expect scale picture/equation 1 1
tap clearButton
tap numpadButtons[1]
tap numpadButtons[5]
tap okButton
wait 0.6
expect text picture/equationSolved "3 + 9 + 3 = 15"
expect scale picture/equationSolved 1 1
