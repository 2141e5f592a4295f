# The end of the game in Turkish: the level-complete screen after the last level says so in Turkish.
language tr
open-level 76
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect hidden allDone
open-level 77
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect shown allDone
expect text allDone/label "Bütün seviyeler bitti!\nOyunu tamamladın."
expect text levelTitle "Seviye 78"
screenshot end_of_game_tr.png
tap nextButton
wait 0.2
expect scene Level77
expect text /title "Seviye 78"
expect no-log-errors
