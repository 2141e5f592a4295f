# Outside tester: an item dropped away flies back; on the balloon it bursts, the boy smiles after 1 s,
# the heart shows after 2 s and the marker comes after 3 s.
open-level 37
wait 0.1
expect scene Level37
expect hidden heart
drag items[0] balon
expect sprite balon lvst_burst
wait 1.1
expect sprite boy lvst_boy_smile
expect hidden heart
wait 1
expect shown heart
expect markers correct 0
wait 1
expect markers correct 1
wait 3.2
expect scene NextLevel
