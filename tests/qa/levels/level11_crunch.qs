# The cookie on the hungry one's plate is heard being eaten.
open-level 11
wait 0.1
drag cookie lv11 0.6
wait 0.6
expect sound crunch
