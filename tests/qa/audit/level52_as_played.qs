# Outside tester: the lamp brought to the light fades the dark overlay over 3 s, then the cat wins.
open-level 52
wait 0.1
expect scene Level52
expect shown black
drag lamp light 0.5
drag lamp 540 300 0.3
drag lamp light 0.3
wait 1.7
expect shown black
expect markers correct 0
wait 0.6
expect hidden black
expect markers correct 1
wait 3.2
expect scene NextLevel
