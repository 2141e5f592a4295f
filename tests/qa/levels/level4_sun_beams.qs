# Uncovered, the sun beams: it swells and turns a little as the flower opens.
open-level 4
wait 0.1
drag cloud1 150 1300 0.4
drag cloud2 930 1300 0.4
drag cloud3 150 800 0.4
drag cloud4 930 800 0.4
wait 0.9
expect animation sun Solved
expect scale sun 1.05 1.05
