# Outside tester: turning before opening does nothing; landscape right never counts; lying flat does
# not re-arm; three left turns with portrait between pour three times and win.
open-level 70
wait 0.1
expect scene Level70
orient 3
wait 0.2
orient 1
wait 0.2
tap openBtn
expect not-interactable openBtn
orient 4
wait 0.2
orient 1
orient 3
wait 0.5
orient 5
wait 0.2
orient 3
wait 0.5
orient 1
wait 0.2
orient 3
wait 0.5
orient 1
wait 0.2
orient 3
wait 0.9
expect markers correct 0
wait 0.3
expect markers correct 1
orient 1
wait 3.2
expect scene NextLevel
