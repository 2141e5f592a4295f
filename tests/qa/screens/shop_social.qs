# The shop's one-time rewards: Facebook falls back to its web page after 1 s when its app did not
# take over, Instagram's app takes over (the game is paused at once); each pays 50 coins on the
# first return, once, however often the game is paused and resumed.
open-level 2
wait 0.2
open-menu shop
wait 0.2
expect scene Shop
expect text coinsTextField "50"
expect shown facebookBonusIcon
expect shown instagramkBonusIcon
screenshot shop.png
tap facebookButton
expect url fb://page/quandrixgame
wait 1.2
expect url https://www.facebook.com/quandrixgame
pause
wait 0.5
resume
expect coins 100
expect pref facebookClaimed 1
expect hidden facebookBonusIcon
expect text coinsTextField "100"
pause
resume
pause
resume
expect coins 100
tap instagramButton
expect url instagram://user?username=quandrixgame
pause
wait 1.5
resume
expect coins 150
expect pref instagramClaimed 1
expect hidden instagramkBonusIcon
# A second visit of a claimed page opens the links again and pays nothing.
tap facebookButton
expect url fb://page/quandrixgame
pause
resume
expect coins 150
# Claimed in the shop: the settings show the badges hidden and pay nothing.
open-menu settings
wait 0.2
expect hidden facebookBonusIcon
expect hidden instagramkBonusIcon
expect shown shareBonusIcon
tap facebookButton
pause
resume
expect coins 150
