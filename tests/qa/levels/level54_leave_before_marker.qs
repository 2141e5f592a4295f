# Shaken, then off to the settings before the marker comes: no marker and no pass follow there.
open-level 54
wait 0.1
expect scene Level54
shake
wait 0.5
tap settingsButton
wait 2
expect scene Settings
expect markers correct 0
wait 3
expect scene Settings
expect no-log-errors
