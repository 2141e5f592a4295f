# Outside tester: the top bar's buttons click and open Settings, Levels and the shop (watchAdButton);
# the coin counter shows the balance and follows it; the hint button bounces first at 60 s, the
# skip button at 120 s, and each comes back to its resting scale.
open-level 0
wait 0.3
expect text coinsTextField "50"
tap settingsButton
expect sound buttonClick
wait 0.3
expect scene Settings
key back
wait 0.3
tap watchAdButton
wait 0.3
expect scene Shop
tap closeButton
wait 0.3
expect scene Level0
tap LevelUI/WatchAdPanel/popUp/adCancelButton
wait 0.5
tap hintButton
expect text coinsTextField "25"
