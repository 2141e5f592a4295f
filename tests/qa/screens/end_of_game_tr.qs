# The end of the game in Turkish: the finale after the last level speaks Turkish, and playing
# again from level 1 opens the first level. A hint bought in a level is noted with the coins it
# took, and counts in the tally; only the levels solved count as solved.
language tr
open-level 40
wait 0.3
expect no-pref hinted40
tap hintButton
expect coins 25
expect pref hinted40 1
level-passed
wait 0.5
expect pref solved40 1
open-level 76
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect hidden allDone
expect hidden tally
pref set skipped3 1
open-level 77
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect shown allDone
expect text allDone/label "Sona ulaştın!\n75 seviye seni bekliyor."
wait 2.5
expect text solvedCount "Çözülen seviye: 3 / 78"
expect text noHintCount "İpucusuz çözülen: 2"
expect text skippedCount "Atlanan: 1"
expect text replayButton/label "1. seviyeden yeniden oyna"
expect text levelsButton/label "Seviye seç"
wait 1.5
screenshot end_of_game_tr.png
tap replayButton
wait 0.2
expect scene Level0
expect text /title "Seviye 1"
expect no-log-errors
