# Tapping the sum does nothing; the number dropped short of the sum slides back into the title and
# the sum stays as it was. Dropped onto the sum it passes, once.
open-level 45
wait 0.1
expect scene Level45
tap q
expect markers correct 0
expect markers wrong 0
drag number 300 1450 0.5
wait 0.4
expect position number 602 1650
expect text q "1000  +  50  =  5650"
expect markers correct 0
drag number q 0.5
expect text q "1000  +  4650  =  5650"
wait 1.7
expect markers correct 1
wait 3.2
expect scene NextLevel
