# A level is complete on its very first frame: its title carries the number and its question is
# filled before any time passed (a root path reaches the level's own title, not a panel's).
open-level 0
expect text /title "Level 1"
expect text /question "Who is the king of the jungle?"
open-level 4
expect text /title "Level 5"
