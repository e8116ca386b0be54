# Reads what `listen` prints, and reports each line of which the recogniser lost more than a
# quarter. Words that sound alike ("hole", "whole") count as the same, and made-up names not at all.

BEGIN {
  FS = "\t"
  TOLERATED_LOSS = 0.25
  while ((getline entry < "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict") > 0)
    phones[firstWord(entry)] = substr(entry, index(entry, " "))
  while ((getline entry < "tools/sound/names.lex") > 0)
    madeUp[firstWord(entry)] = 1
}

function firstWord(text) {
  return substr(text, 1, index(text, " ") - 1)
}

# Fills `sounds` with the pronunciation of each word of the text, and returns their number.
function pronounce(text, sounds,    words, total, count, i) {
  text = tolower(text)
  gsub(/[^a-z']+/, " ", text)
  total = split(text, words, " ")
  for (i = 1; i <= total; i++)
    if (!(words[i] in madeUp))
      sounds[++count] = words[i] in phones ? phones[words[i]] : words[i]
  return count
}

# The length of the longest run of words, gaps allowed, that both lists share.
function inCommon(a, aCount, b, bCount,    best, i, j) {
  for (i = 1; i <= aCount; i++)
    for (j = 1; j <= bCount; j++)
      if (a[i] == b[j])
        best[i, j] = best[i - 1, j - 1] + 1
      else
        best[i, j] = best[i - 1, j] > best[i, j - 1] ? best[i - 1, j] : best[i, j - 1]
  return best[aCount, bCount]
}

{
  saidCount = pronounce($2, said)
  lost = saidCount - inCommon(said, saidCount, heard, pronounce($3, heard))
  allSaid += saidCount
  allLost += lost
  if (lost > saidCount * TOLERATED_LOSS) {
    printf "%s\n   said: %s\n  heard: %s\n", $1, $2, $3
    misheard++
  }
}

END {
  printf "%d of %d lines misheard; %d of %d words lost\n", misheard, NR, allLost, allSaid
  exit misheard > 0
}
