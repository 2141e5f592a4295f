# Outside tester: the hint costs 25 coins, slides in from the right with its backdrop and sends
# Hint_Level_007 on level 7; with fewer than 25 coins the hint button leads to the shop.
open-level 6
wait 0.3
tap hintButton
expect coins 25
expect sound getCouns
expect analytics Hint_Level_007
wait 0.4
expect shown LevelUI/HintPanel/bg
expect position LevelUI/HintPanel/popUp 540 960 2
tap hintCloseButton
wait 0.4
expect hidden LevelUI/HintPanel/bg
tap hintButton
expect coins 0
wait 0.4
tap hintOkButton
wait 0.4
tap hintButton
wait 0.3
expect coins 0
expect scene Shop
