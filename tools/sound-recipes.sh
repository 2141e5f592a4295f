# The game's own sounds, made with sox (sourced by gen-sounds.sh, which defines `gen` and $out).
# Every clip is 22050 Hz mono 16-bit; soft attacks and fades keep them free of clicks.
# A ":" starts the next part of a clip (sox plays the effect chains one after another).

# --- interface sounds ---
gen buttonClick --norm -9 synth 0.05 sine 1400:700 fade h 0.002 0.05 0.045
gen tick --norm -12 synth 0.035 sine 2600 fade q 0.001 0.035 0.032
gen swish --norm -10 synth 0.4 pinknoise highpass 500 lowpass 3500 tremolo 9 40 fade h 0.2 0.4 0.2
gen getCoins --norm -6 \
  synth 0.09 sine 988 fade q 0.004 0.09 0.02 : \
  synth 0.38 sine 1319 fade l 0.004 0.38 0.34
gen correctAnswer --norm -6 \
  synth 0.11 pluck 1047 fade q 0.004 0.11 0.02 : \
  synth 0.11 pluck 1319 fade q 0.004 0.11 0.02 : \
  synth 0.55 pluck 1568 fade l 0.004 0.55 0.5
gen wrongAnswer --norm -13 \
  synth 0.22 square 175 lowpass 600 fade q 0.01 0.22 0.05 : \
  synth 0.05 sine 1 vol 0 : \
  synth 0.4 square 140 lowpass 500 fade q 0.01 0.4 0.2
# A soft "uh-uh" for a touch that does nothing: two low falling notes, quieter than a wrong answer.
gen nope --norm -16 \
  synth 0.07 sine 520:440 fade q 0.005 0.07 0.03 : \
  synth 0.03 sine 1 vol 0 : \
  synth 0.11 sine 440:330 fade q 0.005 0.11 0.07
gen dailyGift --norm -7 \
  synth 0.1 sine 1047 fade q 0.004 0.1 0.03 : \
  synth 0.1 sine 1319 fade q 0.004 0.1 0.03 : \
  synth 0.1 sine 1568 fade q 0.004 0.1 0.03 : \
  synth 0.7 sine 2093 tremolo 7 25 fade l 0.004 0.7 0.65
gen konfeti --norm -7 \
  synth 0.07 pluck 523 fade q 0.003 0.07 0.02 : \
  synth 0.07 pluck 659 fade q 0.003 0.07 0.02 : \
  synth 0.07 pluck 784 fade q 0.003 0.07 0.02 : \
  synth 0.07 pluck 1047 fade q 0.003 0.07 0.02 : \
  synth 0.6 sine 2093 tremolo 16 60 fade l 0.004 0.6 0.55
# Tiles landing in a row one after another: seven quick plucks up the scale, the last one held.
gen lineUp --norm -9 \
  synth 0.05 pluck 523 fade q 0.003 0.05 0.02 : \
  synth 0.05 pluck 587 fade q 0.003 0.05 0.02 : \
  synth 0.05 pluck 659 fade q 0.003 0.05 0.02 : \
  synth 0.05 pluck 698 fade q 0.003 0.05 0.02 : \
  synth 0.05 pluck 784 fade q 0.003 0.05 0.02 : \
  synth 0.05 pluck 880 fade q 0.003 0.05 0.02 : \
  synth 0.45 pluck 988 fade l 0.003 0.45 0.4
# The end of the last level: a rising arpeggio into a held bright chord.
gen fanfare --norm -6 \
  synth 0.12 pluck 523 fade q 0.004 0.12 0.03 : \
  synth 0.12 pluck 659 fade q 0.004 0.12 0.03 : \
  synth 0.12 pluck 784 fade q 0.004 0.12 0.03 : \
  synth 0.9 sawtooth 523 sawtooth 659 sawtooth 1047 lowpass 2200 tremolo 6 15 fade t 0.02 0.9 0.5
gen babyCry --norm -9 \
  synth 0.55 triangle 560:470 lowpass 1800 tremolo 6 30 fade t 0.06 0.55 0.25 : \
  synth 0.12 sine 1 vol 0 : \
  synth 0.7 triangle 590:440 lowpass 1800 tremolo 6 30 fade t 0.06 0.7 0.35
gen babyLaugh --norm -9 \
  synth 0.1 triangle 700:780 lowpass 2400 fade t 0.01 0.1 0.05 : synth 0.06 sine 1 vol 0 : \
  synth 0.1 triangle 730:810 lowpass 2400 fade t 0.01 0.1 0.05 : synth 0.06 sine 1 vol 0 : \
  synth 0.1 triangle 760:840 lowpass 2400 fade t 0.01 0.1 0.05 : synth 0.06 sine 1 vol 0 : \
  synth 0.16 triangle 800:700 lowpass 2400 fade t 0.01 0.16 0.1
# Three soft sips from a bottle: short falling bubbles with a breath between them.
gen sip --norm -12 \
  synth 0.08 sine 620:280 fade q 0.006 0.08 0.05 : synth 0.16 sine 1 vol 0 : \
  synth 0.08 sine 620:280 fade q 0.006 0.08 0.05 : synth 0.16 sine 1 vol 0 : \
  synth 0.08 sine 620:280 fade q 0.006 0.08 0.05

# Animal voices for the payoffs: a cat's rising-falling "meow", a small dog's two barks, a mouse's squeaks.
gen meow --norm -10 \
  synth 0.16 triangle 480:820 lowpass 2600 fade t 0.03 0.16 0 : \
  synth 0.34 triangle 820:430 lowpass 2200 tremolo 11 20 fade t 0 0.34 0.22
gen woof --norm -9 \
  synth 0.13 sawtooth 300:170 lowpass 900 fade t 0.01 0.13 0.07 : synth 0.09 sine 1 vol 0 : \
  synth 0.15 sawtooth 290:150 lowpass 900 fade t 0.01 0.15 0.09
gen squeak --norm -14 \
  synth 0.07 sine 2300:3300 fade q 0.005 0.07 0.03 : synth 0.05 sine 1 vol 0 : \
  synth 0.09 sine 2500:3500 fade q 0.005 0.09 0.05
# A ghost's "whooo": a wavering tone that rises and sinks away.
gen whoo --norm -11 \
  synth 0.45 sine 300:480 tremolo 6 35 fade t 0.12 0.45 0 : \
  synth 0.6 sine 480:320 tremolo 6 35 fade t 0 0.6 0.4

# --- level effects ---
gen pop --norm -6 synth 0.08 sine 300:900 fade q 0.002 0.08 0.06
gen splash --norm -10 synth 0.6 brownnoise highpass 300 lowpass 4000 tremolo 23 50 fade h 0.01 0.6 0.5
gen bell --norm -7 synth 1.2 sine 880 fade l 0.003 1.2 1.18
gen horn --norm -10 synth 0.6 sawtooth 233 lowpass 900 fade t 0.05 0.6 0.15
gen drum --norm -4 synth 0.3 sine 110:45 fade l 0.001 0.3 0.29
# A rubber stamp coming down: a short dull thump.
gen stamp --norm -6 synth 0.16 sine 180:60 fade q 0.001 0.16 0.14
# Tyres braking hard: a high squeal that drops as the car slows.
gen screech --norm -13 synth 0.55 sawtooth 2100:1600 bandpass 1900 600h tremolo 30 40 fade t 0.02 0.55 0.3
# A lid shutting: a short knock and a low ring.
gen clunk --norm -7 synth 0.04 square 260:140 lowpass 1200 fade q 0.001 0.04 0.03 : synth 0.2 sine 150:90 fade q 0.001 0.2 0.18
# A wick catching: a short breathy whoosh. A match shaken out: a softer, duller puff.
gen ignite --norm -10 synth 0.35 pinknoise highpass 700 lowpass 5000 fade t 0.01 0.35 0.3
gen puff --norm -14 synth 0.22 pinknoise lowpass 1100 fade h 0.02 0.22 0.18
gen crack --norm -8 synth 0.09 whitenoise highpass 1800 fade q 0.001 0.09 0.08
gen crackBig --norm -6 synth 0.16 whitenoise highpass 1200 lowpass 6000 fade q 0.001 0.16 0.14
gen smash --norm -4 synth 0.5 whitenoise highpass 900 tremolo 31 70 fade q 0.001 0.5 0.45
gen engine --norm -12 synth 4.5 sawtooth 70:95 lowpass 500 tremolo 28 40 fade t 0.1 4.5 0.4
# The lion's roar: a low growl that swells and falls away.
gen roar --norm -7 synth 0.75 sawtooth 150:80 sawtooth 152:78 lowpass 800 tremolo 23 55 fade t 0.08 0.75 0.4
# A cookie bitten: three short dry crackles.
gen crunch --norm -8 \
  synth 0.07 brownnoise highpass 900 lowpass 5000 fade q 0.001 0.07 0.06 : synth 0.05 sine 1 vol 0 : \
  synth 0.07 brownnoise highpass 800 lowpass 4500 fade q 0.001 0.07 0.06 : synth 0.06 sine 1 vol 0 : \
  synth 0.1 brownnoise highpass 700 lowpass 4000 fade q 0.001 0.1 0.09
gen nitro --norm -9 synth 0.7 pinknoise highpass 700 lowpass 5000 fade t 0.02 0.7 0.5

# Payoff voices: a sheep's wobbly bleat, Do, Re, Mi, Fa running up to a held Sol (C4 to G4) on a
# plucked string, a run of rising bubbles, a soft two-note hush and a slurp.
gen baa --norm -9 synth 0.6 sawtooth 320:290 lowpass 1400 tremolo 24 70 fade t 0.04 0.6 0.3
gen sol --norm -7 \
  synth 0.1 pluck 262 fade q 0.003 0.1 0.03 : synth 0.1 pluck 294 fade q 0.003 0.1 0.03 : \
  synth 0.1 pluck 330 fade q 0.003 0.1 0.03 : synth 0.1 pluck 349 fade q 0.003 0.1 0.03 : \
  synth 1.0 pluck 392 fade l 0.004 1.0 0.95
gen bubbles --norm -12 \
  synth 0.05 sine 450:1000 fade q 0.003 0.05 0.03 : synth 0.05 sine 1 vol 0 : \
  synth 0.05 sine 600:1300 fade q 0.003 0.05 0.03 : synth 0.07 sine 1 vol 0 : \
  synth 0.05 sine 520:1150 fade q 0.003 0.05 0.03 : synth 0.04 sine 1 vol 0 : \
  synth 0.06 sine 700:1500 fade q 0.003 0.06 0.04
gen hush --norm -14 \
  synth 0.35 sine 659 tremolo 5 20 fade h 0.05 0.35 0.15 : \
  synth 0.6 sine 523 tremolo 5 20 fade h 0.05 0.6 0.4
gen slurp --norm -12 synth 0.4 pinknoise bandpass 1300 600h tremolo 18 60 fade t 0.03 0.4 0.2
# A rocket leaving the pad: a low rumble that swells and thins out as it climbs.
gen liftoff --norm -8 synth 1.5 brownnoise highpass 50 lowpass 900 tremolo 30 35 fade t 0.25 1.5 0.9
# A sugar piece dropping into tea: a short falling drip.
gen plop --norm -12 synth 0.12 sine 900:280 fade q 0.003 0.12 0.08
# A lit firecracker's fuse: a bright hiss that sputters and dies down.
gen fizz --norm -12 synth 0.9 whitenoise highpass 2500 lowpass 9000 tremolo 31 70 fade t 0.02 0.9 0.5
# A door pulled shut and its lock turning: a dull thud, then a small click.
gen doorShut --norm -8 \
  synth 0.16 brownnoise lowpass 420 fade q 0.002 0.16 0.14 : synth 0.08 sine 1 vol 0 : \
  synth 0.04 square 1700 lowpass 3200 fade q 0.001 0.04 0.035
# Two soft footsteps.
gen steps --norm -10 \
  synth 0.09 sine 150:70 fade q 0.003 0.09 0.07 : synth 0.16 sine 1 vol 0 : \
  synth 0.09 sine 160:70 fade q 0.003 0.09 0.07

# --- music: a 12 s loop in C major, four bars of pluck melody over a soft pad (C, Am, F, G) ---
gen_music() {
  local name=$1 target="$out/$1.wav" recipe
  recipe=$(declare -f gen_music)
  up_to_date "$name" "$recipe" && return 0
  local tmp
  tmp=$(mktemp -d)
  local s="sox -R -n -r 22050 -c 1 -b 16"
  # Melody: note names and eighth-note counts (0.375 s each, 32 per loop); every note fades to
  # zero before the next, so the loop joins without a click.
  local melody=(E5:2 G5:2 C6:2 G5:2  A5:2 E5:2 C5:3 E5:1  F5:2 A5:2 C6:2 A5:2  G5:2 D5:2 B4:2 D5:2)
  local files=() i=0
  for n in "${melody[@]}"; do
    local note=${n%%:*} len
    len=$(awk "BEGIN{print ${n##*:} * 0.375}")
    $s "$tmp/m$i.wav" synth "$len" pluck "$note" fade q 0.005 "$len" 0.08 2>/dev/null
    files+=("$tmp/m$i.wav")
    i=$((i + 1))
  done
  sox -R "${files[@]}" "$tmp/melody.wav" lowpass 3000
  # Pad: one 3 s chord per bar, faded in and out so bar joins and the loop join stay smooth.
  local chords=("C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4") bars=()
  i=0
  for c in "${chords[@]}"; do
    local tones=()
    for note in $c; do
      $s "$tmp/t$i$note.wav" synth 3 sine "$note" fade h 0.6 3 0.6 2>/dev/null
      tones+=("$tmp/t$i$note.wav")
    done
    sox -R -m "${tones[@]}" "$tmp/bar$i.wav"
    bars+=("$tmp/bar$i.wav")
    i=$((i + 1))
  done
  sox -R "${bars[@]}" "$tmp/pad.wav" lowpass 1200
  # Trimmed to exactly 12 s so a looping channel repeats on the beat.
  sox -R -m -v 0.9 "$tmp/melody.wav" -v 0.5 "$tmp/pad.wav" -r 22050 -c 1 -b 16 "$tmp/mix.wav" trim 0 12 norm -8 2>/dev/null
  mv "$tmp/mix.wav" "$target"
  made "$name" "$recipe"
  rm -rf "$tmp"
}
gen_music music
