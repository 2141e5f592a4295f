# Outside tester: the button shows the explanation and the marker at once.
open-level 63
wait 0.1
expect scene Level63
expect hidden explainer
tap btn
expect shown explainer
expect markers correct 1
expect not-interactable btn
wait 3.2
expect scene NextLevel
