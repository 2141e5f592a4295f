# Outside tester: the gesture windows at their edges, in viewport units (x / 1080, y / 1920).
# Cats: a left swipe of 0.199 of the width (215) is not enough, 0.202 (218) is.
open-level 42
wait 0.1
press 540 300
move 325 300
release
wait 1.1
expect position cats 540 860 1
press 540 300
move 322 300
release
wait 1.1
expect position cats 180 860 1
# Wallet: up and to the left at 45 degrees, 0.0693 of the screen does nothing, 0.0707 frees it.
open-level 58
wait 0.1
press walletBtn
move 427.1 764.1
release
expect not-interactable walletBtn
# Let go, it settles back into the pocket before the next press.
wait 0.3
press walletBtn
move 426 766
expect interactable walletBtn
release
# Carpet: straight down, 0.0995 (191) is not enough, 0.101 (194) is.
open-level 62
wait 0.1
press carpet
move 540 509
release
expect hidden final
press carpet
move 540 506
expect shown final
release
# Matchbox: straight left, 0.099 (107) is not enough, 0.102 (110) is.
open-level 71
wait 0.1
press kibirtKutusu
move 333 530
release
expect hidden kibrit
press kibirtKutusu
move 330 530
expect shown kibrit
release
# The 9: dragged 174 degrees clockwise does nothing, 176 degrees turns it over.
open-level 61
wait 0.1
press nine
move 240 808.5
release
wait 1.2
expect markers correct 0
press nine
move 240 819
release
wait 1.1
expect markers correct 1
