# The apple lights up red: it glows and the tyres screech. The car that had just passed the light
# hurries off the road before it comes round to queue, so at the red the cars stand before it.
open-level 23
wait 0.1
drag apple redLamp 0.6
expect markers correct 1
# past the light when it went red
expect position cars[0] 198 400 3
wait 0.3
expect animation trafficLight/redLamp/glow Glow
expect sound screech
# the car before the light brakes hard: its nose dips and its tyres smoke
expect animation cars[1] Brake
expect animation cars[1]/smoke Brake
# already off the road's far end and coming round
expect position cars[0] 1207 400 10
wait 1.6
expect position cars[1] 480 400
expect position cars[0] 750 400
