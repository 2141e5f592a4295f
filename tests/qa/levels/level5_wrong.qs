# Sun and cloud are wrong: a cross at the tapped picture and the level goes on.
open-level 5
wait 0.1
expect scene Level5
tap sun
expect markers wrong 1
tap cloud
expect markers wrong 2
expect interactable sun
wait 1.2
expect markers wrong 0
expect hidden explainer
expect scene Level5
tap ay
expect markers correct 1
wait 3.2
expect scene NextLevel
