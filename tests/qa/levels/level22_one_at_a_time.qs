# One button after the other never has two fingers down at once: the TV stays dark, nothing is wrong.
open-level 22
wait 0.1
expect scene Level22
press 1 btn1
release 1
press 2 btn2
release 2
tap btn1
tap btn2
wait 2.5
expect hidden ekran
expect markers correct 0
expect markers wrong 0
expect scene Level22
