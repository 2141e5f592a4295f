# Outside tester: sun and cloud are wrong; ay (the moon) wins, the explanation shows 1 s later and
# the level passes 3 s after the tap.
open-level 5
wait 0.1
expect scene Level5
tap sun
expect markers wrong 1
tap cloud
expect markers wrong 2
expect hidden explainer
tap ay
expect not-interactable ay
expect markers correct 1
wait 0.9
expect hidden explainer
wait 0.2
expect shown explainer
wait 1.8
expect scene Level5
wait 0.3
expect scene NextLevel
