# Put down on the sofa the question mark does nothing; once it has reached the question, the
# question no longer listens, so taking it out and back in gives no second marker.
open-level 51
wait 0.1
expect scene Level51
drag answer sofa 0.6
expect position answer 710 1000
expect markers correct 0
drag answer question 0.6
expect markers correct 1
drag answer sofa 0.4
drag answer question 0.4
expect markers correct 1
wait 3.2
expect scene NextLevel
