# The demo start screen: a pulsing title, a picture and a play button that clicks.
expect scene EngineDemo
expect text title "Quandrix"
expect text playButton "Play"
expect sprite picture apple
expect interactable playButton

# The title breathes: halfway up after 0.3 s, back to rest after 1.2 s.
wait 0.3
expect scale title 1.04 1.04 0.015
wait 0.9
expect scale title 1 1 0.015

tap playButton
expect sound buttonClick
expect no-sound
expect text title "Let's go!"
expect sprite picture star
screenshot demo.png
expect no-log-errors
