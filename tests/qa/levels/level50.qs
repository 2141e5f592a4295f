# Do is C, so Do, Re, Mi, Fa, Sol is C, D, E, F, G: Sol is G. A key replaces the letter shown.
open-level 50
wait 0.1
expect scene Level50
expect sprite buttons[6] pads_note_g
expect scale syllable0/letter 0 0 0.01
tap buttons[0]
expect text inputField "A"
tap buttons[6]
expect text inputField "G"
tap submit
expect markers correct 1
expect not-interactable submit
wait 0.6
# Sol rings out as a G.
expect animation syllable4 Ring
expect animation buttons[6] Ring
expect sound sol
# Under each syllable its letter comes up, Do first: Do is C, so Sol is G.
expect text syllable0/letter/label "C"
expect scale syllable0/letter 1 1 0.01
expect scale syllable1/letter 1 1 0.01
expect text syllable4/letter/label "G"
wait 2.6
expect scene NextLevel
