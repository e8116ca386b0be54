# shellcheck shell=bash disable=SC2154  # `bake` sets $sound and $scratch.
# Turns each kind of source into a raw recording, at whatever level it comes out.

readonly SOUND_FONT=/usr/share/sounds/sf2/FluidR3_GM.sf2
readonly RATE=44100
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

# render_effect RECIPE OUT: each "layer" of the recipe is a chain of sox effects that starts from
# nothing, and the layers sound together.
render_effect() {
  local keyword effects count=0 mix=()
  while read -r keyword effects; do
    [[ $keyword == layer ]] || continue
    read -ra effects <<<"$effects"
    count=$((count + 1))
    sox -r "$RATE" -c 1 -n "${FLOAT[@]}" "$scratch/layer$count.wav" "${effects[@]}" ||
      fail "sox refuses layer $count"
    mix+=("$scratch/layer$count.wav")
  done <"$1"
  case $count in
    0) fail "the recipe has no layer" ;;
    1) mv "${mix[0]}" "$2" ;;
    *) sox -m "${mix[@]}" "$2" ;;
  esac
}
