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
# The boast takes to its heels: a small copy of it leans into a run beside the puff, a dash of
# dust behind it, and is off the screen to the right before the card comes.
expect animation runaway Run
expect text runaway "I'm not going anywhere!"
wait 0.6
expect position runaway 1640 900 5
wait 2.0
expect scene NextLevel
