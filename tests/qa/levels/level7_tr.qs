# In Turkish the count reads as Turkish does: "Düşen 1 elmayı yakala." (no plural after a number).
language tr
open-level 7
wait 0.1
expect scene Level7
expect text question "Düşen 5 elmayı yakala."
wait 1.1
tap fallingApple1
expect text question "Düşen 4 elmayı yakala."
wait 0.52
tap fallingApple2
wait 2.22
tap fallingApple3
wait 0.82
tap fallingApple4
expect text question "Düşen 1 elmayı yakala."
