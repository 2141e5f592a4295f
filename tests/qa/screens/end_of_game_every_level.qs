# The end of the game reached with every level solved (a save where each of the 78 was passed):
# only then does the banner say the game is finished, right under "Levels solved: 78 of 78".
# One level left unsolved turns it back into how many are still open, in both languages.
pref set solved0 1
pref set solved1 1
pref set solved2 1
pref set solved3 1
pref set solved4 1
pref set solved5 1
pref set solved6 1
pref set solved7 1
pref set solved8 1
pref set solved9 1
pref set solved10 1
pref set solved11 1
pref set solved12 1
pref set solved13 1
pref set solved14 1
pref set solved15 1
pref set solved16 1
pref set solved17 1
pref set solved18 1
pref set solved19 1
pref set solved20 1
pref set solved21 1
pref set solved22 1
pref set solved23 1
pref set solved24 1
pref set solved25 1
pref set solved26 1
pref set solved27 1
pref set solved28 1
pref set solved29 1
pref set solved30 1
pref set solved31 1
pref set solved32 1
pref set solved33 1
pref set solved34 1
pref set solved35 1
pref set solved36 1
pref set solved37 1
pref set solved38 1
pref set solved39 1
pref set solved40 1
pref set solved41 1
pref set solved42 1
pref set solved43 1
pref set solved44 1
pref set solved45 1
pref set solved46 1
pref set solved47 1
pref set solved48 1
pref set solved49 1
pref set solved50 1
pref set solved51 1
pref set solved52 1
pref set solved53 1
pref set solved54 1
pref set solved55 1
pref set solved56 1
pref set solved57 1
pref set solved58 1
pref set solved59 1
pref set solved60 1
pref set solved61 1
pref set solved62 1
pref set solved63 1
pref set solved64 1
pref set solved65 1
pref set solved66 1
pref set solved67 1
pref set solved68 1
pref set solved69 1
pref set solved70 1
pref set solved71 1
pref set solved72 1
pref set solved73 1
pref set solved74 1
pref set solved75 1
pref set solved76 1
pref set hinted12 1
pref set hinted40 1
open-level 77
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect shown allDone
expect text allDone/label "Every level is done!\nYou finished the game."
wait 2.5
expect text solvedCount "Levels solved: 78 of 78"
expect text noHintCount "Solved without a hint: 76"
expect text skippedCount "Skipped: 0"
wait 2
screenshot finale_every_level.png
# Level 31 skipped on a replay was solved before: it stays solved.
pref set skipped30 1
open-level 77
wait 0.2
level-passed
wait 0.5
expect text allDone/label "Every level is done!\nYou finished the game."
# A level never solved: one level still waits.
pref set solved50 0
open-level 77
wait 0.2
level-passed
wait 0.5
expect text allDone/label "You reached the end!\nOne level still waits for you."
wait 2.5
expect text solvedCount "Levels solved: 77 of 78"
language tr
open-level 77
wait 0.2
level-passed
wait 0.5
expect text allDone/label "Sona ulaştın!\nBir seviye seni bekliyor."
pref set solved50 1
open-level 77
wait 0.2
level-passed
wait 0.5
expect text allDone/label "Bütün seviyeler bitti!\nOyunu tamamladın."
wait 2.5
expect text solvedCount "Çözülen seviye: 78 / 78"
wait 2
screenshot finale_every_level_tr.png
expect no-log-errors
