# A fourth digit is refused; the minus on 99 does nothing and stays where it lies, until a third
# 9 arrives under it. Clear brings a used minus back to its start. 100, 999 and an empty entry
# are wrong. After -999 and OK, a second OK plays nothing.
open-level 65
wait 0.1
expect scene Level65
tap numpadButtons[1]
tap numpadButtons[0]
tap numpadButtons[0]
tap numpadButtons[0]
expect text inputField "100"
expect sound buttonClick
tap okButton
expect markers wrong 1
tap clearButton
expect text inputField ""
tap okButton
expect markers wrong 2
wait 1.1
tap numpadButtons[9]
tap numpadButtons[9]
drag minus inputField 0.6
expect text inputField "99"
expect shown minus
expect position minus 600 1180 60
tap okButton
expect markers wrong 1
tap numpadButtons[9]
expect text inputField "-999"
expect hidden minus
tap numpadButtons[7]
expect text inputField "-999"
tap clearButton
expect text inputField ""
expect shown minus
expect position minus 145 1196
tap numpadButtons[9]
tap numpadButtons[9]
tap numpadButtons[9]
tap numpadButtons[9]
expect text inputField "999"
tap okButton
expect markers wrong 2
drag minus inputField 0.6
expect text inputField "-999"
tap okButton
expect markers correct 1
expect sound buttonClick
tap okButton
expect no-sound
expect markers correct 1
wait 3.2
expect scene NextLevel
