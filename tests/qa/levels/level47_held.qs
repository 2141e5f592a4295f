# A finger resting on the crack shows as a finger holding it, and only while it rests there.
# The car across, the crack gets a patch that stays once the finger is gone.
open-level 47
wait 0.1
expect hidden held
press 1 crack
expect shown held
tap car
wait 3.1
expect markers correct 1
wait 0.5
expect animation patch Mend
expect scale patch 1 1 0.01
release 1
expect hidden held
expect scale patch 1 1 0.01
wait 2.7
expect scene NextLevel
