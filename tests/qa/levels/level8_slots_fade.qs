# With the face done, the empty slot rings and the emptied tray fade away around the new parts.
open-level 8
wait 0.1
drag kulak kulakPos 0.4
drag burun burunPos 0.4
drag goz gozPos 0.4
expect markers correct 0
wait 0.6
expect markers correct 1
expect animation face/kulakPos Filled
expect animation face/burunPos Filled
expect animation face/gozPos Filled
expect animation tray Filled
