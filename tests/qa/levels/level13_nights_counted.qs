# The tick on February brings out each month's count of nights: 28 against 31 and 31.
open-level 13
wait 0.1
tap feb
wait 0.8
expect text feb/days/count "28"
expect text may/days/count "31"
expect scale feb/days 1 1
expect scale march/days 1 1
expect scale may/days 1 1
# A moon over each bed: the counts are nights.
expect scale feb/moon 1 1 0.01
expect scale may/moon 1 1 0.01
expect sound hush
