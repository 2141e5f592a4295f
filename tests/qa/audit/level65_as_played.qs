# Outside tester: a fourth 9 is refused; the minus on 99 does nothing; on 999 it makes -999; OK wins once.
open-level 65
wait 0.1
expect scene Level65
tap numpadButtons[9]
tap numpadButtons[9]
drag minus inputField 0.4
wait 0.2
expect text inputField "99"
expect shown minus
tap okButton
expect markers wrong 1
tap clearButton
expect text inputField ""
# the minus left lying on the field signs 999 as soon as it is typed
tap numpadButtons[9]
tap numpadButtons[9]
tap numpadButtons[9]
wait 0.1
tap numpadButtons[9]
expect text inputField "-999"
expect hidden minus
tap clearButton
expect shown minus
tap numpadButtons[9]
tap numpadButtons[9]
tap numpadButtons[9]
drag minus inputField 0.4
wait 0.2
expect text inputField "-999"
tap okButton
expect markers correct 1
tap okButton
expect markers correct 1
wait 3.2
expect scene NextLevel
