# Outside tester: the cloud pushed onto the soil (the "Player") plays "anim" on anim and wins 1 s later.
open-level 31
wait 0.1
expect scene Level31
drag cloud 540 520 0.5
expect animation anim anim
expect markers correct 0
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
