# People walked on the moon: the explanation joins the tick after a second, the level passes at 3 s.
open-level 5
wait 0.1
expect scene Level5
expect hidden explainer
tap ay
expect markers correct 1
expect not-interactable ay
# Someone walked there: footprints cross the moon to the flag and an astronaut hops onto it.
wait 0.6
expect animation ay/astronaut Solved
expect scale ay/astronaut 1 1 0.01
expect scale ay/step3 1 1 0.01
expect sound steps
wait 0.2
expect hidden explainer
wait 0.3
expect shown explainer
wait 2.1
expect scene NextLevel
