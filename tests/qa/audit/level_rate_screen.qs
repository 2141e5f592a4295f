# Outside tester: the fifth star then the second leaves two lit; submit opens no store page, shows the
# marker at the third star, and the fifth level follows when it ends; a second submit does nothing.
open-level 3
wait 0.2
level-passed
wait 0.5
tap nextButton
wait 0.3
expect scene LevelRate
tap stars[4]
expect sprite stars[4] star
tap stars[1]
expect sprite stars[0] star
expect sprite stars[1] star
expect sprite stars[2] star_empty
expect sprite stars[4] star_empty
tap submitButton
expect not-interactable submitButton
expect markers correct 1
expect position CorrectMarker 0 0 2000
tap submitButton
expect markers correct 1
wait 3.2
expect scene Level4
