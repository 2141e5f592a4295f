# Taken, the cookie is served on a plain plate of its own, not drawn over the fork and knife.
open-level 11
wait 0.1
expect sprite lv11/food lvdrop_plate
drag cookie lv11 0.6
wait 0.6
expect animation lv11/food Fed
expect sprite lv11/food lvdrop_plate_plain
expect position cookie 540 1045 2
