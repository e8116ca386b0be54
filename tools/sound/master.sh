# shellcheck shell=bash disable=SC2154  # `bake` sets $scratch, and render.sh $RATE.
# Trims or loops a raw recording, brings it to its level and encodes it.

# Levels in dB below full scale. A line, the music and a few effects play at once without clipping.
readonly VOICE_RMS=-20 VOICE_PEAK=-4
readonly LOOP_RMS=-26
readonly ONE_SHOT_RMS=-19 # over its loudest 50 ms, so that a long quiet tail does not count
readonly PEAK=-7

# setting SOURCE NAME: the value of "%%name value" in a score, or of "name value" in a recipe.
setting() {
  awk -v name="$2" '$1 == name || $1 == "%%" name { print $2; exit }' "$1"
}

# gain_to WAV MEASURE LEVEL PEAK: the gain that brings a measure of `sox stats` to LEVEL, or as
# near to it as PEAK allows.
gain_to() {
  sox "$1" -n stats 2>&1 | awk -v measure="$2" -v level="$3" -v peak="$4" '
    index($0, measure) == 1 { gain = level - $4 }
    /^Pk lev dB/ { headroom = peak - $4; silent = $4 == "-inf" }
    END { print silent ? 0 : gain < headroom ? gain : headroom }'
}

# loop_samples SOURCE: a score gives its loop in beats of its tempo, a recipe in seconds.
loop_samples() {
  local tempo
  tempo=$(sed -n 's/^Q:.*=//p' "$1")
  awk -v beats="$(setting "$1" loop)" -v tempo="${tempo:-60}" -v rate="$RATE" \
    'BEGIN { printf "%.0f", beats * 60 / tempo * rate }'
}

# fold_loop IN SAMPLES OUT: what rings on past the loop's end is mixed into its start.
fold_loop() {
  sox "$1" "$scratch/body.wav" trim 0 "$2s"
  sox "$1" "$scratch/tail.wav" trim "$2s"
  sox -m -v 1 "$scratch/body.wav" -v 1 "$scratch/tail.wav" "$3" trim 0 "$2s"
}

# master_voice RAW MP3
master_voice() {
  local trim=(silence 1 0.005 -55d)
  sox "$1" "$scratch/cut.wav" highpass 80 treble 4 2500 "${trim[@]}" reverse "${trim[@]}" reverse
  sox "$scratch/cut.wav" -b 16 "$scratch/final.wav" \
    gain "$(gain_to "$scratch/cut.wav" 'RMS lev' "$VOICE_RMS" "$VOICE_PEAK")" pad 0.03 0.08
  lame --quiet -m m -b 64 --resample 44.1 "$scratch/final.wav" "$2"
}

# master SOURCE RAW MP3
master() {
  local level measure
  level=$(setting "$1" level)
  if [[ -n $(setting "$1" loop) ]]; then
    fold_loop "$2" "$(loop_samples "$1")" "$scratch/cut.wav"
    measure='RMS lev' level=${level:-$LOOP_RMS}
  elif [[ $1 == *.abc ]]; then
    # The synthesiser runs on long after the last note has died away.
    sox "$2" "$scratch/cut.wav" gain -n -6 reverse silence 1 0.01 -52d fade t 0.15 reverse
    measure='RMS Pk' level=${level:-$ONE_SHOT_RMS}
  else
    cp "$2" "$scratch/cut.wav"
    measure='RMS Pk' level=${level:-$ONE_SHOT_RMS}
  fi
  sox "$scratch/cut.wav" -b 16 "$scratch/final.wav" \
    gain "$(gain_to "$scratch/cut.wav" "$measure" "$level" "$PEAK")"
  # Only when it writes to a file does lame record the exact length, which a gapless loop needs.
  lame --quiet -V2 "$scratch/final.wav" "$3"
}
