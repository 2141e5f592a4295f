# Upside down the tears cannot fall: they dry up over three seconds and the baby laughs. Turning
# back upright meanwhile does not stop it.
open-level 19
wait 0.1
expect scene Level19
expect sound babyCry
expect sprite baby lv19_baby_crying
orient 2
wait 1
orient 1
wait 2.2
expect sprite baby lv19_baby_smiling
expect sound babyLaugh
expect markers correct 1
orient 2
wait 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
orient 1
