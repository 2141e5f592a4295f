# Outside tester: a part on another part's slot does not count; the three parts on their slots pass
# 0.5 s after the last one.
open-level 8
wait 0.1
expect scene Level8
drag burun gozPos
wait 0.6
drag burun burunPos
drag kulak kulakPos
wait 0.6
expect markers correct 0
drag goz gozPos
wait 0.3
expect markers correct 0
wait 0.3
expect markers correct 1
wait 3.2
expect scene NextLevel
