# OK dragged away: the warning on the dialog turns into an "OK" hand, which grows into the middle
# of the dialog the button has left, so the card is not left empty.
open-level 10
wait 0.1
expect sprite dialog/warning lvdrop_warn
drag ok 40 760 0.5
wait 0.7
expect sprite dialog/warning lvdrop_ok_hand
expect scale dialog/warning 2 2
expect position dialog/warning 540 900 2
