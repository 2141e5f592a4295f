# The next start keeps the stored choice, whatever the system prefers.
expect pref lang 37
wait 0.1
expect text readyButton/label "Oyna"
open-level 0
expect text /title "Seviye 1"
open-menu settings
wait 0.2
tap englishButton
wait 0.2
expect pref lang 10
expect text /title "Settings"
