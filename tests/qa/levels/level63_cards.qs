# The cotton and the iron are only pictures: tapping them neither passes nor fails the level.
open-level 63
wait 0.1
expect scene Level63
tap cotton
tap iron
wait 0.5
expect markers correct 0
expect markers wrong 0
expect hidden explainer
expect interactable btn
tap btn
expect shown explainer
wait 3.2
expect scene NextLevel
