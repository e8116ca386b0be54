# shellcheck shell=bash
# Finds the sounds that content/ describes. Each is one row: the path of its .mp3 without the
# extension, its kind, and for a voice line the speaker and the words.
#
#   content/menu/vo/g1_vo01app voice narrator Rhythm Race!
#   content/common/sounds/wr_generic score
#   content/common/sounds/click_Next effect

all_sounds() {
  awk 'NF && !/^#/ {
    pack = FILENAME
    sub(/voice\.txt$/, "", pack)
    $1 = pack $1 " voice"
    print
  }' content/*/voice.txt
  find content -name '*.abc' -o -name '*.sox' | sed 's/\.abc$/ score/; s/\.sox$/ effect/' | sort
}

# The rows of the given packs and sound names, or every row. A name may include its folder.
select_sounds() {
  if (($# == 0)); then
    all_sounds
    return
  fi
  local wanted rows selected=""
  for wanted; do
    rows=$(all_sounds | awk -v wanted="$wanted" 'index($1 "/", "/" wanted "/")')
    if [[ -z $rows ]]; then
      echo "bake-sounds: no pack or sound is called \"$wanted\"" >&2
      return 1
    fi
    selected+=$rows$'\n'
  done
  printf %s "$selected" | sort -u
}
