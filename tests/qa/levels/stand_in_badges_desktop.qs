# With a mouse and keys, the badge naming the keys that stand in for more fingers waits: hidden
# at first, it comes after 20 s of trying, in the player's language.
device desktop
open-level 22
wait 19.5
expect scene Level22
expect hidden fingers
wait 0.6
expect shown fingers
open-level 29
wait 19.5
expect scene Level29
expect hidden fingers
wait 0.6
expect shown fingers
open-level 33
wait 19.5
expect scene Level33
expect hidden fingers
wait 0.6
expect shown fingers
open-level 36
wait 19.5
expect scene Level36
expect hidden fingers
wait 0.6
expect shown fingers
open-level 44
wait 19.5
expect scene Level44
expect hidden fingers
wait 0.6
expect shown fingers
open-level 46
wait 19.5
expect scene Level46
expect hidden fingers
wait 0.6
expect shown fingers
open-level 47
wait 19.5
expect scene Level47
expect hidden fingers
wait 0.6
expect shown fingers
open-level 55
wait 19.5
expect scene Level55
expect hidden fingers
wait 0.6
expect shown fingers
expect text standIn "Mouse wheel"
language tr
open-level 44
wait 20.1
expect text standIn "Shift + Ctrl + tıkla"
language en
# A wrong answer shows it at once, and it stays for the rest of the try.
open-level 36
wait 0.1
expect hidden fingers
tap btn3
expect markers wrong 1
expect shown fingers
expect text standIn "Shift + click"
wait 2
expect shown fingers
# Each level starts over: the next visit waits again.
open-level 36
wait 1
expect hidden fingers
open-level 47
wait 0.1
tap car
wait 0.7
expect hidden fingers
wait 0.5
expect markers wrong 1
expect shown fingers
