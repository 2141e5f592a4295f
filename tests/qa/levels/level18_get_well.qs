# Found, the sick monkey gets a plaster and a get-well heart.
open-level 18
wait 0.1
shake
tap monkeySick
wait 0.8
expect scale monkeySick/bandage 1 1
expect scale monkeySick/getWell 1 1
