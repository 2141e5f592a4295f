# Drag the truck with one finger, pinch it small with a second, lift that finger and drive into the tunnel.
open-level 29
wait 0.1
expect scene Level29
press 0 truck
press 1 240 500
move 1 700 560
expect scale truck 0.4 0.4 0.01
release 1
move 0 300 480
wait 0.2
expect markers correct 1
expect markers wrong 0
release 0
wait 1.5
# The small truck drives on into the tunnel, behind the rock.
expect position truck 50 450 40
expect sound horn
wait 1.7
expect scene NextLevel
