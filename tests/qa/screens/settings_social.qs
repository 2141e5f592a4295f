# The settings' rewards: Facebook and Instagram 50 coins, sharing 25, each once; pending rewards
# settle one per return, Facebook first, then Instagram, then the share.
open-menu settings
wait 0.2
expect scene Settings
expect shown facebookBonusIcon
expect shown instagramkBonusIcon
expect shown shareBonusIcon
tap facebookButton
expect url fb://page/quandrixgame
tap shareButton
expect log Check this game out!
pause
resume
expect coins 100
expect hidden facebookBonusIcon
expect shown shareBonusIcon
pause
resume
expect coins 125
expect pref shareClaimed 1
expect hidden shareBonusIcon
tap instagramButton
wait 1.2
expect url https://www.instagram.com/quandrixgame
pause
resume
expect coins 175
expect hidden instagramkBonusIcon
tap shareButton
pause
resume
pause
resume
expect coins 175
# Claimed in the settings: the shop shows the badges hidden and pays nothing.
open-menu shop
wait 0.2
expect hidden facebookBonusIcon
expect hidden instagramkBonusIcon
tap instagramButton
pause
resume
expect coins 175
