# Spreading the fingers grows the truck only up to 1.3; it is still too tall, so the tunnel stops it.
open-level 29
wait 0.1
expect scene Level29
press 0 truck
press 1 700 640
move 1 500 640
expect scale truck 1.3 1.3 0.01
release 1
move 0 200 560
wait 0.2
expect markers correct 0
expect markers wrong 1
release 0
