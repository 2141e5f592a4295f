# Once the firecracker has lit every candle, the torch is set down below the shelf, so the
# firecracker's own flame is seen fizzing, and it can no longer be picked up.
open-level 2
wait 0.1
drag torch/tip firecracker 0.6
wait 0.6
expect position torch 790 540 2
expect shown firecracker/burnPoints[4]
expect animation firecracker/burnPoints[4] Solved
expect sound fizz
drag torch 540 1200 0.4
expect position torch 790 540 2
