# Outside tester: the car started first and three blows within 3 s still let it arrive.
open-level 53
wait 0.1
tap araba
wait 0.5
tap sayac
tap sayac
tap sayac
wait 3.5
expect markers wrong 0
wait 0.6
expect markers correct 1
