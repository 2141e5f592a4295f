# Leaving in the second between the three fingers and the tick: the pending tick never comes and
# nothing of the alarm follows into the next screen.
open-level 44
wait 0.1
expect scene Level44
press 1 btn1
press 2 btn2
press 3 btn3
tap settingsButton
wait 0.2
expect scene Settings
release 1
release 2
release 3
wait 3
expect scene Settings
expect markers correct 0
expect no-log-errors
