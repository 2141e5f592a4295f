# A first start on an English system: English, stored. The settings' choice switches the table,
# the level list and the screen at once.
expect scene StartScreen
expect pref lang 10
wait 0.1
expect text tagline "Tricky puzzles for clever minds"
open-menu settings
wait 0.2
expect sprite englishButton button_green
expect sprite turkishButton button_grey
tap turkishButton
wait 0.2
expect pref lang 37
expect scene Settings
expect text /title "Ayarlar"
expect sprite turkishButton button_green
expect sprite englishButton button_grey
tap closeButton
wait 0.2
expect scene StartScreen
expect text tagline "Zeki akıllar için hileli bulmacalar"
