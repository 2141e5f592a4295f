# Outside tester: the press-and-pull gestures done as plain drags work the same.
open-level 42
wait 0.1
drag cat3 cat1
wait 1.1
expect markers wrong 0
tap cat4
expect markers correct 1
open-level 58
wait 0.1
drag walletBtn 300 850
expect interactable walletBtn
wait 1
tap walletBtn
wait 2.1
expect markers correct 1
open-level 61
wait 0.1
drag nine 240 830
wait 1.1
expect markers correct 1
open-level 62
wait 0.1
drag carpet 540 300
wait 2.1
expect markers correct 1
open-level 71
wait 0.1
drag kibirtKutusu 200 530
drag kibrit wick
wait 3.1
expect markers correct 1
