# People walked on the moon: the explanation joins the tick after a second, the level passes at 3 s.
open-level 5
wait 0.1
expect scene Level5
expect hidden explainer
tap ay
expect markers correct 1
expect not-interactable ay
wait 0.8
expect hidden explainer
wait 0.3
expect shown explainer
wait 2.1
expect scene NextLevel
