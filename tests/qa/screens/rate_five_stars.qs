# Five stars open the app's store page at once; a second tap on submit does nothing.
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
tap nextButton
wait 0.2
expect scene LevelRate
tap stars[4]
expect sprite stars[0] star
expect sprite stars[4] star
wait 0.5
screenshot rate_prompt.png
tap submitButton
expect url https://play.google.com/store/apps/details?id=com.quandrix.game
expect markers correct 1
wait 4
expect scene Level4
expect pref lastUnlockedLevel 4
