# A kilo of cotton weighs the same as a kilo of iron: the "=" between them is the answer, and the
# explanation shows with the tick.
open-level 63
wait 0.1
expect scene Level63
expect hidden explainer
tap btn
expect shown explainer
expect markers correct 1
expect animation cotton cheer
expect not-interactable btn
# The "=" lights green, and the tick stands between the cards and the explanation.
expect sprite btn r3e_equals_lit
wait 0.4
expect sound bell
wait 2.8
expect scene NextLevel
