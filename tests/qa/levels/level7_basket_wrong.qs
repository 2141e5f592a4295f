# A rising apple caught asks for one more, so the basket only fills with the falling catches that
# still count: after the wrong catch and one falling apple it is still empty.
open-level 7
wait 1.8
tap risingApple1
expect markers wrong 1
expect hidden basket/basketApples[0]
wait 0.37
tap fallingApple2
expect text questionTextField "Catch 5 Falling Apples."
expect hidden basket/basketApples[0]
wait 1.77
tap fallingApple3
expect shown basket/basketApples[0]
expect hidden basket/basketApples[1]
