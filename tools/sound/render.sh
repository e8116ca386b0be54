# shellcheck shell=bash disable=SC2154  # `bake` sets $sound and $scratch.
# Turns each kind of source into a raw recording, at whatever level it comes out.

readonly SOUND_FONT=/usr/share/sounds/sf2/FluidR3_GM.sf2
readonly RATE=44100
readonly LOWEST_HERTZ=20 # of an effect; below it lies only offset
readonly FLOAT=(-b 32 -e float) # so that nothing clips before the level is set

fail() {
  echo "$sound: $1" >&2
  exit 1
}

# render_voice "SPEAKER WORDS..." OUT
render_voice() {
  local speaker words voice stretch hertz range cents
  read -r speaker words <<<"$1"
  [[ -n $words ]] || fail "the line has no words"
  read -r _ voice stretch hertz range cents < <(
    awk -v speaker="$speaker" '$1 == speaker' tools/sound/speakers.txt
  ) || fail "tools/sound/speakers.txt has no \"$speaker\""

  local melody=() shift=()
  [[ $hertz == - ]] || melody=(--setf int_f0_target_mean="$hertz" --setf int_f0_target_stddev="$range")
  [[ $cents == - ]] || shift=(speed "${cents}c")
  # Read from a file, each sentence gets a melody of its own and a breath after it.
  echo "$words" >"$scratch/words.txt"
  flite -voice "$voice" -add_lex tools/sound/names.lex --setf duration_stretch="$stretch" \
    "${melody[@]}" -f "$scratch/words.txt" -o "$scratch/spoken.wav"
  sox "$scratch/spoken.wav" "${FLOAT[@]}" "$2" gain -6 "${shift[@]}" rate -v "$RATE"
}

# render_score SCORE OUT
render_score() {
  local log
  # abc2midi exits with 0 even when a bar is too short, so its complaints are looked for.
  if ! log=$(abc2midi "$1" -o "$scratch/score.mid") || grep -qE 'Error|Warning' <<<"$log"; then
    fail "$log"
  fi
  fluidsynth -ni -q -r "$RATE" -g 0.3 -O float -T wav -F "$2" "$SOUND_FONT" "$scratch/score.mid"
}

# falling_sweep EFFECTS...: the first falling "/" sweep of a wave other than a sine, if any. This
# sox gives such a sweep as a constant, full scale and below zero, in place of a tone.
falling_sweep() {
  awk '{
    for (i = 1; i < NF; i++)
      if ($i ~ /^(square|triangle|sawtooth|trapezium|exp)$/ && split($(i + 1), hertz, "/") == 2 &&
          hertz[1] + 0 > hertz[2] + 0) {
        print $i " " $(i + 1)
        exit
      }
  }' <<<"$*"
}

# render_effect RECIPE OUT: each "layer" of the recipe is a chain of sox effects that starts from
# nothing, and the layers sound together.
render_effect() {
  local keyword effects count=0 mix=() sweep
  while read -r keyword effects; do
    [[ $keyword == layer ]] || continue
    read -ra effects <<<"$effects"
    count=$((count + 1))
    sweep=$(falling_sweep "${effects[@]}")
    [[ -z $sweep ]] || fail "layer $count: \"$sweep\" gives no tone; sweep down with \"-\""
    sox -r "$RATE" -c 1 -n "${FLOAT[@]}" "$scratch/layer$count.wav" "${effects[@]}" ||
      fail "sox refuses layer $count"
    mix+=("$scratch/layer$count.wav")
  done <"$1"
  # A short sweep or a bias can leave the sound off centre, which would click as it starts and ends
  # and count in its level. The high-pass takes that away and leaves what is heard.
  local centre=(highpass "$LOWEST_HERTZ")
  case $count in
    0) fail "the recipe has no layer" ;;
    1) sox "${mix[0]}" "$2" "${centre[@]}" ;;
    *) sox -m "${mix[@]}" "$2" "${centre[@]}" ;;
  esac
}
