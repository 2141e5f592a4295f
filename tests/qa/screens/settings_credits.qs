# The settings screen credits the vector emoji set and its licences, in both languages.
open-level 0
wait 0.2
tap settingsButton
wait 0.2
expect scene Settings
expect text credits "Emoji: Noto Emoji © Google, Apache 2.0 · SVG: @svgmoji/noto, MIT"
language tr
open-level 0
wait 0.2
tap settingsButton
wait 0.2
expect text credits "Emojiler: Noto Emoji © Google, Apache 2.0 · SVG: @svgmoji/noto, MIT"
