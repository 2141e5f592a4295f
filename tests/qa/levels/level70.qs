# Open the jar, then pour three times: landscape left pours one sugar, a spoonful, portrait
# stands the phone up for the next pour. Each pour takes a piece from the jar and is counted
# under it, so three pieces fall for "3 / 3". One second after the third the tea is sweet.
open-level 70
wait 0.1
expect scene Level70
orient 1
expect sprite openBtn lv81sugar_jar_closed
expect text question "Put three spoonfuls of sugar in the tea!"
expect text pourCount "Spoonfuls: 0 / 3"
tap openBtn
expect sprite openBtn lv81sugar_jar3
expect not-interactable openBtn
orient 3
wait 0.5
expect text pourCount "Spoonfuls: 1 / 3"
expect sprite openBtn lv81sugar_jar2
expect shown sugar1
expect gone sugar2
orient 1
wait 0.1
orient 3
wait 0.5
expect sprite openBtn lv81sugar_jar1
expect shown sugar2
expect gone sugar3
orient 1
wait 0.1
orient 3
wait 0.5
expect shown sugar3
expect gone sugar4
expect markers correct 0
wait 0.6
expect markers correct 1
# The sugar is seen to go in: each piece through the tea's surface makes it ripple and plop;
# the cup wobbles once the last pieces are in.
expect animation ripple Plop
expect animation ripple/drops Plop
expect sound plop
wait 0.6
expect animation cup cheer
# The tea is seen sweetened: a paler colour with a swirl spreads over it piece by piece, all
# over it while the tick is up.
expect animation sweetTea Sweet3
expect scale cup/sweetTea 1 1 0.01
orient 1
wait 2.6
expect scene NextLevel
