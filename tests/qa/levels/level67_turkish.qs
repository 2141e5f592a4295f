# In Turkish the three questions stay as they are written, in English; the title is Turkish.
language tr
open-level 67
wait 0.1
expect scene Level67
expect text /title "Seviye 68"
expect text questionField "Pick the red color!"
tap buttons[0]
expect text questionField "Pick the yellow!"
tap buttons[5]
expect text questionField "Pick the 'red'!"
tap buttons[6]
expect markers correct 1
wait 3.2
expect scene NextLevel
