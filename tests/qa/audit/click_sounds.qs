# Outside tester: the click sound where the level gives one (letter word pad, digit pad, tap-100, colour
# stages), none from the one-letter pad, and none from OK once the number is right.
open-level 59
wait 0.1
tap buttons[2]
expect sound buttonClick
tap clear
expect sound buttonClick
tap submit
expect sound buttonClick
open-level 50
wait 0.5
expect no-sound
tap buttons[2]
tap clear
wait 0.1
expect no-sound
tap buttons[6]
tap submit
expect sound correctAnswer
open-level 65
wait 0.5
expect no-sound
tap numpadButtons[9]
expect sound buttonClick
tap clearButton
expect sound buttonClick
tap okButton
expect sound buttonClick
open-level 76
wait 0.5
expect no-sound
tap btn
expect sound buttonClick
open-level 67
wait 0.5
expect no-sound
tap buttons[0]
expect sound buttonClick
tap buttons[4]
expect sound buttonClick
open-level 65
wait 0.1
tap numpadButtons[9]
tap numpadButtons[9]
tap numpadButtons[9]
drag minus inputField 0.4
wait 0.2
tap okButton
expect markers correct 1
expect sound buttonClick
tap okButton
expect no-sound
