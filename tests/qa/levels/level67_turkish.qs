# In Turkish the three questions and the colour words are Turkish; the trick works the same.
language tr
open-level 67
wait 0.1
expect scene Level67
expect text /title "Seviye 68"
expect text questionField "Kırmızı rengi seç!"
expect text buttons[1]/label "KIRMIZI"
tap buttons[0]
expect text questionField "Sarıyı seç!"
tap buttons[5]
expect text questionField "'Kırmızı'yı seç!"
tap buttons[6]
expect markers correct 1
wait 3.2
expect scene NextLevel
