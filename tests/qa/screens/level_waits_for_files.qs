# A level whose pictures and sounds are still on their way waits behind the ring, over the screen
# the player is on: its dots light up as the bytes come in, and the level opens by itself once the
# last file is there. Going elsewhere meanwhile drops the wait. Turkish players read their own words.
assets coming emoji/1F34E.svg 3000
assets coming sounds/pop.ogg 1000
assets need Level7 emoji/1F34E.svg sounds/pop.ogg
wait 0.3
expect scene StartScreen
expect hidden LoadingRing
open-level 7
wait 0.5
expect scene StartScreen
expect shown LoadingRing
expect text LoadingRing/label "Loading the level…"
expect sprite LoadingRing/spinner/dot[0] loading_dot_dim
screenshot shots/loading_ring_empty.png
assets arrive sounds/pop.ogg
wait 0.2
expect scene StartScreen
expect sprite LoadingRing/spinner/dot[2] loading_dot
expect sprite LoadingRing/spinner/dot[3] loading_dot_dim
screenshot shots/loading_ring.png
assets arrive emoji/1F34E.svg
wait 0.1
expect scene Level7
expect hidden LoadingRing

# Asked for again and left for the levels screen: the ring goes with the wait.
assets coming emoji/1F36A.svg 500
assets need Level11 emoji/1F36A.svg
language tr
open-level 11
wait 0.3
expect scene Level7
expect text LoadingRing/label "Bölüm yükleniyor…"
open-menu levels
wait 0.3
expect scene Levels
expect hidden LoadingRing
assets arrive all
wait 0.3
expect scene Levels
