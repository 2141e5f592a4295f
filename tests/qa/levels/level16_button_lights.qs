# The found button lights up green at the press and the spider scuttles off, before the tick.
open-level 16
wait 0.1
tap button
wait 0.3
expect markers correct 0
expect sprite button lvtap_button_lit
wait 0.6
expect position spider 1180 1220 2
