# A finger kept on the text for 2 s fades it away; the tick appears on the note.
open-level 35
wait 0.1
expect scene Level35
press 1 text
wait 1.5
expect markers correct 0
wait 0.6
expect markers correct 1
expect hidden text
release 1
wait 0.6
# A puff where the boast was.
expect animation puff Poof
expect sound swish
wait 2.6
expect scene NextLevel
