# Outside tester: four stars open the app's store page at once (the desktop opens the store's web
# page for the app rather than a "market" link).
open-level 3
wait 0.2
level-passed
wait 0.5
tap nextButton
wait 0.3
tap stars[3]
tap submitButton
expect url https://play.google.com/store/apps/details?id=com.quandrix.game
wait 3.2
expect scene Level4
