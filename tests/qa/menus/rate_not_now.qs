# The rate prompt can be left without a rating: "Not now", like the back key, goes on to level 5.
open-level 3
wait 0.2
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
wait 5
expect scene NextLevel
tap nextButton
wait 0.2
expect scene LevelRate
screenshot rate_not_now.png
tap notNowButton
wait 0.3
expect scene Level4
# In Turkish too, and the back key does the same.
language tr
open-level 3
wait 0.2
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
wait 5
expect scene NextLevel
tap nextButton
wait 0.2
expect scene LevelRate
expect text notNowButton/label "Şimdi değil"
key back
wait 0.3
expect scene Level4
