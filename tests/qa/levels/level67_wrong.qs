# A wrong tap in the second question (0, then 4) shows a half-second cross and starts over from
# the first question.
open-level 67
wait 0.1
expect scene Level67
tap buttons[0]
expect text questionField "Pick the yellow!"
tap buttons[4]
expect markers wrong 1
expect text questionField "Pick the red color!"
expect shown stages[0]
expect hidden stages[1]
expect hidden stages[2]
wait 0.4
expect markers wrong 1
wait 0.2
expect markers wrong 0
# A wrong tap in the first question starts it over too.
tap buttons[1]
expect markers wrong 1
expect text questionField "Pick the red color!"
wait 0.6
tap buttons[0]
tap buttons[5]
tap buttons[6]
expect markers correct 1
wait 3.2
expect scene NextLevel
