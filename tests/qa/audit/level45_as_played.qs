# Outside tester: scene 45 shows the number 46 and 1000 + 50 = 5650; dropped on the sum it reads
# 1000 + 4650 = 5650 and the marker follows 1.5 s later.
open-level 45
wait 0.1
expect scene Level45
expect text number "46"
expect text q "1000  +  50  =  5650"
drag number q 0.5
expect text q "1000  +  4650  =  5650"
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
