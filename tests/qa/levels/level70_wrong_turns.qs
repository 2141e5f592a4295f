# Tipping before the jar is open pours nothing; landscape right never pours; lying flat or upside
# down between pours does not re-arm the next one, only portrait does. After the third pour more
# turns change nothing.
open-level 70
wait 0.1
expect scene Level70
orient 3
wait 0.3
expect sprite openBtn lv81sugar_jar_closed
expect gone sugar1
expect interactable openBtn
orient 1
wait 0.1
tap openBtn
orient 4
wait 0.3
expect sprite openBtn lv81sugar_jar3
expect gone sugar1
orient 5
wait 0.1
orient 0
wait 0.1
orient 3
wait 0.5
expect sprite openBtn lv81sugar_jar2
expect shown sugar1
orient 5
wait 0.1
orient 3
wait 0.5
orient 6
wait 0.1
orient 3
wait 0.5
orient 2
wait 0.1
orient 4
wait 0.1
orient 3
wait 0.5
expect sprite openBtn lv81sugar_jar2
expect gone sugar2
orient 1
wait 0.1
orient 3
wait 0.5
expect sprite openBtn lv81sugar_jar1
orient 1
wait 0.1
orient 3
wait 0.5
expect shown sugar3
orient 1
wait 0.1
orient 3
wait 0.5
expect gone sugar4
expect markers correct 1
orient 1
wait 3.2
expect scene NextLevel
