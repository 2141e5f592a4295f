# Six is right: the "+ ?" of the family strip gives way to the one sister they all share.
open-level 21
wait 0.1
tap numpadButtons[6]
tap okButton
wait 0.7
expect scale picture/sister 1 1
expect scale picture/sisters 0.8 0.8
