#!/usr/bin/env bash
# The Debian package of this build: every file in its place, the manual pages compressed, the run-time
# dependencies declared, and no lintian error.
#   deb_package_test.sh BUILD_DIR MAN_PAGE_DIR PROGRAM...
set -u
build=$1 man_pages=$2
shift 2
programs=("$@")
for tool in cpack dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! cpack -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
debs=("$scratch"/mirta7_*_amd64.deb)
[ -f "${debs[0]}" ] || { fail "no mirta7_<version>_amd64.deb in: $(ls "$scratch")"; exit 1; }
deb=${debs[0]}
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')

expected=(
  /usr/share/mirta7/mirta7dic.txt
  /usr/share/applications/mirta7.desktop
  /usr/share/icons/hicolor/scalable/apps/mirta7.svg
  /usr/share/metainfo/io.github.mirta7.mirta7.metainfo.xml
  /usr/share/doc/mirta7/copyright
  /usr/share/doc/mirta7/changelog.gz
)
for program in "${programs[@]}"; do expected+=("/usr/bin/$program"); done
for page in "$man_pages"/*.1; do expected+=("/usr/share/man/man1/$(basename "$page").gz"); done
for file in "${expected[@]}"; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
uncompressed=$(grep -E '^/usr/share/man/.*\.[1-9]$' <<<"$contents")
[ -z "$uncompressed" ] || fail "manual pages not compressed: $uncompressed"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in espeak-ng "mecab-ipadic-utf8 | mecab-naist-jdic" "fonts-ipafont-gothic | fonts-noto-cjk" \
  qt6-qpa-plugins libqt6svg6 libmecab2 libqt6widgets6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks '$needed': $depends"
done
# The dictionary builder's sources come along with it.
if [[ " ${programs[*]} " == *" mirta7-mkdict "* ]]; then
  sources="$(dpkg-deb -f "$deb" Recommends), $(dpkg-deb -f "$deb" Suggests)"
  for source in dict-freedict-epo-eng edict dict-freedict-eng-jpn dict-freedict-fra-jpn dict-freedict-jpn-fra \
    apertium-eo-en apertium-eo-fr lttoolbox; do
    [[ ", $sources," == *", $source,"* ]] || fail "neither Recommends nor Suggests names $source: $sources"
  done
fi

if command -v lintian >/dev/null; then
  errors=$(lintian "$deb" 2>/dev/null | grep '^E:')
  [ -z "$errors" ] || fail "lintian errors:"$'\n'"$errors"
else
  echo "lintian is not installed: its check is skipped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): all checks passed"
