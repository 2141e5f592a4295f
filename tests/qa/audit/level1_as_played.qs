# Outside tester: "040" is wrong and stays on screen; clear, then 4 0 and OK wins; the icon goes after 1 s.
open-level 1
wait 0.1
expect scene Level1
expect text inputField ""
tap numpadButtons[0]
tap numpadButtons[4]
tap numpadButtons[0]
expect text inputField "040"
tap okButton
expect markers wrong 1
expect text inputField "040"
tap clearButton
expect text inputField ""
tap numpadButtons[1]
tap numpadButtons[2]
tap numpadButtons[3]
tap numpadButtons[5]
tap numpadButtons[6]
tap numpadButtons[7]
expect text inputField "12356"
tap clearButton
tap numpadButtons[4]
tap numpadButtons[0]
tap okButton
expect not-interactable okButton
expect markers correct 1
wait 1.1
expect scene NextLevel
