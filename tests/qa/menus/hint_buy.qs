# A hint costs 25 coins each time the card opens; the coin counter follows at once.
open-level 0
wait 0.3
expect scene Level0
expect text coinsTextField "50"
tap hintButton
expect coins 25
expect text coinsTextField "25"
expect analytics Hint_Level_001
expect sound getCouns
wait 0.4
expect shown LevelUI/HintPanel/bg
expect position LevelUI/HintPanel/popUp 540 960 2
expect text hintText "The biggest isn't always the king. Who do the stories call king?"
tap hintOkButton
wait 0.4
expect hidden LevelUI/HintPanel/bg
# Exactly 25 left: the hint opens once more and the balance reaches 0.
tap hintButton
expect coins 0
wait 0.4
tap hintCloseButton
wait 0.4
expect no-log-errors
