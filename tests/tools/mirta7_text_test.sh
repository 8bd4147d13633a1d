#!/usr/bin/env bash
# The text inspector's contract: JSON string literals or raw UTF-8 in, one JSON value per line out,
# exit code 2 for an unknown function, an unknown option or a malformed input line.
set -u
tool=$1
failures=0

# check FUNCTION INPUT EXPECTED [OPTIONS...]
check() {
  local function=$1 input=$2 expected=$3
  shift 3
  local actual
  actual=$(printf '%s\n' "$input" | "$tool" "$function" "$@")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL $function $* <<< $input: expected $expected, got $actual"
    failures=$((failures + 1))
  fi
}

# refuse EXPECTED_STDERR_PART INPUT ARGS...
refuse() {
  local part=$1 input=$2
  shift 2
  local err
  err=$(printf '%s\n' "$input" | "$tool" "$@" 2>&1 >/dev/null)
  local code=$?
  if [ $code -ne 2 ] || [[ "$err" != *"$part"* ]]; then
    echo "FAIL $* <<< $input: expected exit 2 with '$part', got $code: $err"
    failures=$((failures + 1))
  fi
}

check textKind 'abc日本' '3'
check textKind '"  "' '0'
check charClassLast '学生は' '1'
check caretToX 'c^u' '"cxu"'
check caretToX '"2 - 1"' '"2 minuso  1"'
check toNarrowKatakana 'ｃｘｕ' '"cxu"'
check getkana '【医】 病気, びょうき' '";病気;ﾋﾞｮｳｷ;"'
check kanaToEsperanto 'ネコ' '"neko"'
check rewriteParticle '私は学生' '"私わ学生"'
check speakText 'kato' '"espeak -z  -v eo \"kato\""' --voice eo
check speakText '"\r\n"' '""' --voice eo
check speakText 'kato' '"/x/espeak -z  -v eo -s 140 -p  60 \"kato\""' --voice eo --rate 140 --pitch 60 --espeak /x/espeak
check spellOut 'c^u' '" ,   c,   hat ,   u"'
check mixedUtterances '"bona:良い\r\nkato:猫\r\n"' '["bona:良い\r","\nkato:猫\r","\n"]'
check plainUtterances '"Dr. Smith came. He sat."' '["Dr. Smith came. ","He sat."]'
# Every character survives the round trip, a lone surrogate included.
check narrow '"\uD800\t\"\\"' '"\uD800\t\"\\"'

refuse 'unknown function' 'x' nosuchfunction
refuse 'unknown option' 'x' textKind --voice eo
refuse 'not a JSON string literal' '"abc' textKind
refuse 'not a JSON string literal' '"a" trailing' textKind

if [ $failures -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "mirta7-text: all cases passed"
