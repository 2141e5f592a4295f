# Every engine-level command once, against the demo start screen.
echo pointer commands
tap 540 540
expect text title "Let's go!"
press 0 100 100
press 1 900 100
move 1 900 400
move 100 400
release 1
release
drag picture playButton 0.25
drag 100 1800 980 1800

echo sensors and keys
shake
shake 2.5
accel 0 -1 0
orient 2
orient 1
key back
frames 3

echo app state
pause
resume
clock set 2024-03-01T09:30:00
clock add 86400
clock set 2024-03-01T09:30:00+03:00
pref set coins 75
expect pref coins 75
pref set-string name "Ada \"the\" First"
expect pref name "Ada \"the\" First"
expect no-pref missing
screenshot shots/commands.png

echo expectations
expect scene EngineDemo
expect shown playButton
expect gone nothingHere
expect position playButton 540 540
expect position playButton 545 535 5
expect no-log-errors
