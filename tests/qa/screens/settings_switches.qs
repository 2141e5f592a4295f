# Sound off in the settings: stored, both buttons of the pair swap looks, the music stays on;
# the next visit shows the stored state. The feedback button opens a mail with escaped fields.
open-menu settings
wait 0.2
expect sprite soundOnButton button_green
expect sprite soundOffButton button_grey
expect sprite musicOnButton button_green
tap soundOffButton
expect pref soundOn 0
expect sprite soundOnButton button_grey
expect sprite soundOffButton button_red
expect sprite musicOnButton button_green
wait 0.3
screenshot settings_sound_off.png
tap closeButton
wait 0.2
expect scene StartScreen
open-menu settings
wait 0.2
expect sprite soundOnButton button_grey
expect sprite soundOffButton button_red
tap musicOffButton
expect pref musicOn 0
expect sprite musicOffButton button_red
tap soundOnButton
expect pref soundOn 1
expect sprite soundOnButton button_green
tap notificationOffButton
expect sprite notificationOffButton button_red
expect sprite notificationOnButton button_grey
tap feedbackButton
expect url mailto:feedback@quandrix.example?subject=FEEDBACK/SUGGESTION%20for%20GLIMWORT&body=Please%20Enter%20your%20message%20here%0A%0A
key back
wait 0.2
expect scene StartScreen
