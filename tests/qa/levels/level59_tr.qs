# The level in Turkish (its walkthrough in that language): the word is KAYA (rock), backwards
# AYAK (foot). The English CAT means nothing here and is wrong; AYAK passes, the word turns round
# on its card and a foot steps in. Only the foot is there to cheer: the cat is gone.
language tr
open-level 59
wait 0.1
expect scene Level59
expect text question "KAYA kelimesini tersten yaz!"
expect text word/label "KAYA"
expect gone pictures[0]
tap buttons[2]
tap buttons[0]
tap buttons[19]
tap submit
expect markers wrong 1
wait 1.2
tap clear
tap buttons[0]
tap buttons[24]
tap buttons[0]
tap buttons[10]
expect text inputField "AYAK"
tap submit
expect markers correct 1
expect animation pictures[1] cheer
wait 0.5
expect text word/label "AYAK"
expect sound steps
wait 2.8
expect scene NextLevel
expect text endText "AYAK! Kaya tersten okununca ayak olur."
expect no-log-errors
