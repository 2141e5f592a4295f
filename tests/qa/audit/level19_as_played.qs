# Outside tester: other orientations do nothing; upside down the tears shrink over 3 s, then the baby
# smiles and the marker comes; turning back meanwhile does not stop it.
open-level 19
wait 0.1
expect scene Level19
orient 3
orient 6
wait 0.5
expect markers correct 0
orient 2
wait 1
orient 1
wait 1.9
expect markers correct 0
wait 0.3
expect sprite baby lv19_baby_smiling
expect markers correct 1
wait 3.2
expect scene NextLevel
