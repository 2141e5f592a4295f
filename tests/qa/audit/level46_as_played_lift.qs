# Outside tester: lifting one finger freezes the scale; a new second finger starts a new gesture from
# the scale reached; three fingers do nothing.
open-level 46
wait 0.1
press 1 240 900
press 2 840 900
move 2 540 900
expect scale items 0.5 0.5 0.01
release 2
move 1 100 900
expect scale items 0.5 0.5 0.01
press 2 700 900
move 2 1000 900
expect scale items 0.75 0.75 0.01
release 2
release 1
open-level 46
wait 0.1
press 1 240 900
press 2 840 900
press 3 540 300
move 2 540 900
expect scale items 1 1 0.01
