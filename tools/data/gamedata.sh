#!/usr/bin/env bash
# The game-data build: turns the generators' output and files from Debian packages into the game's
# folder: encrypted packs under DATA/, font descriptions, the splash images, the picture catalogue,
# strings.xml with the catalogue's titles, and the credits. CMake runs one step at a time, each ending in a stamp file.
#   gamedata.sh fonts    FONTBAKE STAGE GAME_DIR
#   gamedata.sh art      ARTGEN STAGE GAME_DIR
#   gamedata.sh pictures LIST STAGE GAME_DIR
#   gamedata.sh sounds   MUSICGEN LIST STAGE
#   gamedata.sh strings  STRINGSGEN LIST STAGE GAME_DIR
#   gamedata.sh packs    STAGE GAME_DIR TOOLS_DIR STRINGSGEN
set -euo pipefail

PACK_PASSWORD=qorb7
MUSIC_PASSWORD=pluck.aif
ROUND_FONT=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
SANS_FONT=/usr/share/fonts/truetype/paratype/PTS75F.ttf
SOUND_FONT=/usr/share/sounds/sf2/TimGM6mb.sf2
RATE=22050

die() { echo "gamedata: $*" >&2; exit 1; }
fresh_dir() { rm -rf "$1"; mkdir -p "$1"; }

step_fonts() {
    local fontbake=$1 stage=$2 game=$3
    fresh_dir "$stage/fonts"
    # description name, face, pixel size, configured spacing, dark outline; the two text fonts draw
    # player names and so carry the Latin-1 letters, the score font only its digits and signs
    "$fontbake" "$ROUND_FONT" 21 -6 PuzzleComix.png "$stage/fonts/PuzzleComix.png" "$game/PuzzleComix.fnt" --latin1
    "$fontbake" "$SANS_FONT" 34 -8 Font_big.png "$stage/fonts/Font_big.png" "$game/Font_big.fnt" --latin1
    "$fontbake" "$SANS_FONT" 36 -8 numbers.png "$stage/fonts/numbers.png" "$game/numbers.fnt" 2
    touch "$stage/fonts.stamp"
}

step_art() {
    local artgen=$1 stage=$2 game=$3
    fresh_dir "$stage/art"
    "$artgen" "$stage/art" "$ROUND_FONT" "$SANS_FONT"
    # The generator writes PNG only; entries named .jpg become JPEG here.
    find "$stage/art" -name '*.jpg.png' -print0 | while IFS= read -r -d '' f; do
        convert "$f" -quality 92 "${f%.png}" && rm "$f"
    done
    cp "$stage/art/plain/"*.png "$game/"
    touch "$stage/art.stamp"
}

# One picture: the full image and its thumbnail (256 on the long side). The full image is made at
# most 920 x 552, the room the smallest screen mode leaves for a solved picture: the game cuts
# such a picture at its own size instead of scaling it down again (GAME/board/PICTURE_FIT.h).
step_picture() {
    local src=$1 stem=$2 stage=$3
    local size w h
    size=$(identify -quiet -format '%w %h' "$src[0]") || die "cannot read $src"
    read -r w h <<<"$size"
    local geometry width
    if (( w * 100 > h * 170 )); then geometry=920x518       # wide: 16:9
    elif (( w >= h )); then
        width=$(( (552 * w / h + 1) / 2 * 2 ))
        if (( width > 920 )); then geometry="920x$(( 920 * h / w / 2 * 2 ))"; else geometry="${width}x552"; fi
    else geometry=368x552; fi                               # portrait: 2:3
    convert -quiet -define jpeg:size=2400x2400 "$src[0]" -auto-orient -strip -colorspace sRGB -alpha remove -alpha off \
        -resize "${geometry}^" -gravity center -extent "$geometry" -unsharp 0x0.6 -quality 90 \
        "$stage/low/$stem.jpg"
    convert "$stage/low/$stem.jpg" -strip -resize 256x256 -quality 90 "$stage/pre/${stem}_s.jpg"
}

xml_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }

step_pictures() {
    local list=$1 stage=$2 game=$3
    fresh_dir "$stage/low"
    mkdir -p "$stage/pre"
    rm -f "$stage/pre/"*
    grep -v -e '^#' -e '^=' -e '^\s*$' "$list" | cut -d'|' -f1,2 | tr '|' '\n' |
        xargs -d '\n' -n 2 -P "$(nproc)" "$0" picture_one "$stage"
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<pzls>'
        local open=0 line src stem amount rot
        while IFS= read -r line; do
            [[ -z "$line" || "$line" == \#* ]] && continue
            if [[ "$line" == =* ]]; then
                (( open )) && echo '  </pack>'
                echo "  <pack title=\"$(xml_escape "${line#= }")\">"
                open=1
                continue
            fi
            IFS='|' read -r src stem amount rot _ <<<"$line"
            echo "    <pzl adrSm=\"${stem}_s.jpg\" amount=\"$amount\" rot=\"$rot\" adrFm=\"$stem.jpg\" />"
        done <"$list"
        (( open )) && echo '  </pack>'
        echo '</pzls>'
    } >"$game/pzls.xml.tmp"
    mv "$game/pzls.xml.tmp" "$game/pzls.xml"
    local packs
    packs=$(grep -c '^=' "$list")
    (( packs <= 9 )) || die "the catalogue holds at most 9 packs, $list has $packs"
    touch "$stage/pictures.stamp"
}

# Normalises a sound to mono-compatible stereo at the game's rate, then encodes it as Ogg Vorbis.
encode() {
    local in=$1 out=$2 gain=$3
    shift 3
    sox -q "$in" -r "$RATE" -c 2 -b 16 "$out.wav" "$@" norm -1 gain "$gain"
    oggenc -Q -q 4 -o "$out" "$out.wav"
    rm -f "$out.wav"
}

step_sounds() {
    local musicgen=$1 list=$2 stage=$3
    fresh_dir "$stage/midi"
    fresh_dir "$stage/music"
    "$musicgen" "$stage/midi"
    local name src effects gain
    while IFS='|' read -r name src effects gain _; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        local out="$stage/music/$name.ogg"
        case "$src" in
        loop | midi)
            local wav="$stage/midi/$name.wav"
            fluidsynth -ni -q -F "$wav" -r "$RATE" -g 0.5 -R 1 "$SOUND_FONT" "$stage/midi/$name.mid" >/dev/null 2>&1 ||
                die "fluidsynth failed on $name"
            if [[ "$src" == loop ]]; then
                # The file holds three repetitions; the middle one carries the tails of the one
                # before, so it loops without a seam.
                local seconds samples
                seconds=$(cat "$stage/midi/$name.loop")
                samples=$(awk -v s="$seconds" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }')
                encode "$wav" "$out" "$gain" trim "${samples}s" "${samples}s"
            else
                # shellcheck disable=SC2086
                encode "$wav" "$out" "$gain" $effects fade 0 -0 0.08
            fi
            ;;
        *)
            [[ -f "$src" ]] || die "missing sound $src"
            # shellcheck disable=SC2086
            encode "$src" "$out" "$gain" $effects
            ;;
        esac
    done <"$list"
    [[ $(find "$stage/music" -name '*.ogg' | wc -l) -eq 27 ]] || die "expected 27 sounds"
    touch "$stage/sounds.stamp"
}

# strings.xml: the program's default texts with the catalogue's category titles.
step_strings() {
    local stringsgen=$1 list=$2 stage=$3 game=$4
    local titles=()
    mapfile -t titles < <(sed -n 's/^= //p' "$list")
    "$stringsgen" "$game" "${titles[@]}"
    touch "$stage/strings.stamp"
}

# Packs: flat entries with exact-case names, traditional ZIP encryption, no extension.
make_pack() {
    local name=$1 password=$2 game=$3
    shift 3
    local tmp="$game/DATA/.$name.tmp"
    rm -f "$tmp.zip"
    zip -q -j -X -P "$password" "$tmp.zip" "$@"
    mv "$tmp.zip" "$game/DATA/$name"
}

write_editions() {
    local dir=$1
    mkdir -p "$dir"
    cat >"$dir/editions.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<edition>
	<url_file param="" />
	<exe_file param="" />
	<splash1 param="logo1.png" />
	<splash2 param="logo2.png" />
</edition>
XML
}

write_credits() {
    local tools=$1 out=$2
    {
        cat "$tools/data/credits-head.txt"
        echo
        echo "PICTURES (packs DATA/low and DATA/pre, scaled and cropped)"
        echo
        local line src stem author licence package
        while IFS= read -r line; do
            [[ -z "$line" || "$line" == \#* || "$line" == =* ]] && continue
            IFS='|' read -r src stem _ _ author licence package <<<"$line"
            printf '  %s.jpg\n      %s, by %s; %s; from the Debian package %s\n' "$stem" "$(basename "$src")" \
                "$author" "$licence" "$package"
        done <"$tools/data/pictures.list"
        echo
        echo "SOUNDS (pack DATA/music, converted to Ogg Vorbis at $RATE Hz)"
        echo
        local name effects gain
        while IFS='|' read -r name src effects gain author licence package; do
            [[ -z "$name" || "$name" == \#* ]] && continue
            case "$src" in
            loop | midi) src="composed for the game, rendered with the TimGM6mb sound font" ;;
            *) src=$(basename "$src") ;;
            esac
            printf '  %s.ogg\n      %s; by %s; %s; from the Debian package %s\n' "$name" "$src" "$author" \
                "$licence" "$package"
        done <"$tools/data/sounds.list"
        echo
        cat "$tools/data/credits-tail.txt"
    } >"$out.tmp"
    mv "$out.tmp" "$out"
}

# Every name the game asks for must be in its pack, with exactly that spelling.
verify_packs() {
    local expected=$1 game=$2 line pack names name missing=0
    while IFS= read -r line; do
        [[ -z "$line" || "$line" == \#* ]] && continue
        pack=${line%%:*}
        names=${line#*:}
        local listing
        listing=$(unzip -Z1 "$game/DATA/$pack")
        for name in $names; do
            grep -qxF "$name" <<<"$listing" || { echo "gamedata: DATA/$pack lacks $name" >&2; missing=1; }
        done
    done <"$expected"
    local entry pre low
    pre=$(unzip -Z1 "$game/DATA/pre")
    low=$(unzip -Z1 "$game/DATA/low")
    for entry in $(grep -o 'adrSm="[^"]*"' "$game/pzls.xml" | cut -d'"' -f2); do
        grep -qxF "$entry" <<<"$pre" || { echo "gamedata: DATA/pre lacks $entry" >&2; missing=1; }
    done
    for entry in $(grep -o 'adrFm="[^"]*"' "$game/pzls.xml" | cut -d'"' -f2); do
        grep -qxF "$entry" <<<"$low" || { echo "gamedata: DATA/low lacks $entry" >&2; missing=1; }
    done
    (( missing == 0 )) || die "packs are incomplete"
}

# Every file name in the program's own default resource.xml must be in a pack (images, sounds) or
# beside the program (font descriptions): catches a name changed on either side.
verify_defaults() {
    local stringsgen=$1 stage=$2 game=$3 name missing=0 all=""
    "$stringsgen" --resource "$stage/defaults" >/dev/null
    local pack
    for pack in "$game"/DATA/*; do all+=$(unzip -Z1 "$pack")$'\n'; done
    for name in $(grep -o 'var="[^".][^"]*\.\(png\|jpg\|ogg\)"' "$stage/defaults/resource.xml" | cut -d'"' -f2); do
        grep -qxF "$name" <<<"$all" || { echo "gamedata: no pack holds $name, named by the default resource.xml" >&2; missing=1; }
    done
    for name in $(grep -o 'var="[^"]*\.fnt"' "$stage/defaults/resource.xml" | cut -d'"' -f2); do
        [[ -f "$game/$name" ]] || { echo "gamedata: $name, named by the default resource.xml, is missing" >&2; missing=1; }
    done
    (( missing == 0 )) || die "the data lacks names of the default resource.xml"
}

step_packs() {
    local stage=$1 game=$2 tools=$3 stringsgen=$4
    mkdir -p "$game/DATA"
    local pack
    for pack in loading menu book level pocket gui trofei effects; do
        make_pack "$pack" "$PACK_PASSWORD" "$game" "$stage/art/$pack/"*
    done
    make_pack fonts "$PACK_PASSWORD" "$game" "$stage/fonts/"*.png
    make_pack music "$MUSIC_PASSWORD" "$game" "$stage/music/"*.ogg
    make_pack pre "$PACK_PASSWORD" "$game" "$stage/pre/"*.jpg
    make_pack low "$PACK_PASSWORD" "$game" "$stage/low/"*.jpg
    write_editions "$stage/editions"
    make_pack editions "$PACK_PASSWORD" "$game" "$stage/editions/editions.xml"
    write_credits "$tools" "$game/CREDITS.txt"
    verify_packs "$tools/data/expected.list" "$game"
    verify_defaults "$stringsgen" "$stage" "$game"
    touch "$stage/packs.stamp"
}

cmd=${1:-}
shift || true
case "$cmd" in
fonts) step_fonts "$@" ;;
art) step_art "$@" ;;
pictures) step_pictures "$@" ;;
picture_one) stage=$1; shift; step_picture "$1" "$2" "$stage" ;;
sounds) step_sounds "$@" ;;
strings) step_strings "$@" ;;
packs) step_packs "$@" ;;
*) die "unknown step '$cmd'" ;;
esac
