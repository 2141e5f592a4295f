# The sum is one number short: the level number in the title, dropped in front of the 50, makes
# 1000 + 4650 = 5650.
open-level 45
wait 0.1
expect scene Level45
expect text number "46"
expect text q "1000  +  50  =  5650"
drag number q 0.6
expect text q "1000  +  4650  =  5650"
wait 1.3
expect markers correct 0
wait 0.3
expect markers correct 1
wait 3.2
expect scene NextLevel
