#!/usr/bin/env bash
# Regenerates the sounds that ship with zepuwwl:
#   WAV/md.wav ... WAV/ac.wav   the spoken explanation of each scale of
#                               zepuwwl.ini (title, description, comment)
#   explanation/alert.wav       the short alert played when a sound file is
#                               missing or cannot be played
# The results are committed, so neither building nor running the program
# needs this script. It needs espeak-ng and sox.
#
# espeak-ng's Japanese voice reads kana well but reads kanji as English words,
# so every text is given below a second time as the kana it is spoken as (the
# particle は written わ, as it is said). The script stops when the texts in
# zepuwwl.ini no longer match the texts the readings were written for: bring
# the reading up to date first.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is needed" >&2; exit 1; }
done

ini=zepuwwl.ini
rate=16000      # plenty for speech, and keeps the files small
speed=150       # words per minute; a little slower than espeak-ng's default

# ini_value SECTION KEY: the value as zepuwwl.ini holds it.
ini_value() {
    tr -d '\r' <"$ini" | awk -v section="[$1]" -v key="$2" '
        $0 == section { inside = 1; next }
        /^\[/ { inside = 0 }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }'
}

# One scale: section, the wave file name, then title, description and comment
# as written in zepuwwl.ini, each followed by its kana reading.
scale() {
    local section=$1 wave=$2
    local -a texts=("$3" "$5" "$7") readings=("$4" "$6" "$8")
    local -a keys=(Title Description Comment)
    local i actual
    for i in 0 1 2; do
        actual=$(ini_value "$section" "${keys[$i]}")
        if [[ $actual != "${texts[$i]}" ]]; then
            echo "make-sounds: $section ${keys[$i]} in $ini has changed; update its reading in $0" >&2
            echo "  now:  $actual" >&2
            echo "  read: ${texts[$i]}" >&2
            exit 1
        fi
    done
    local configured
    configured=$(ini_value "$section" WaveFile)
    if [[ $configured != "$wave" ]]; then
        echo "make-sounds: $section WaveFile is $configured in $ini, not $wave" >&2
        exit 1
    fi

    local speech="${readings[0]}。${readings[1]}${readings[2]}"
    # Anything espeak-ng would fall back to English for (kanji, ・) spoils
    # the recording: refuse it.
    if espeak-ng -v ja -q -x "$speech" 2>/dev/null | grep -q '(en)'; then
        echo "make-sounds: the reading of $section still holds text the Japanese voice cannot read" >&2
        exit 1
    fi
    espeak-ng -v ja -s "$speed" -w "$work/$wave" "$speech" 2>/dev/null
    # -D: no dither, so that the same texts always give the same bytes.
    sox -D "$work/$wave" -r "$rate" -b 16 -c 1 -e signed-integer "WAV/$wave" norm -1
    echo "WAV/$wave: $(soxi -D "WAV/$wave") s"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p WAV

scale Item1 md.wav \
    "知的・知覚的要求" \
    "ちてき ちかくてき ようきゅう" \
    "どの程度の知的・知覚的活動（考える、決める、計算する、記憶する、見る、探すなど）が必要でしたか。作業は易しかったですか、難しかったですか。単純でしたか、複雑でしたか。正確さが求められましたか、大まかでよかったですか。" \
    "どのていどの ちてき ちかくてき かつどう（かんがえる、きめる、けいさんする、きおくする、みる、さがすなど）が ひつようでしたか。さぎょうわ やさしかったですか、むずかしかったですか。たんじゅんでしたか、ふくざつでしたか。せいかくさが もとめられましたか、おおまかで よかったですか。" \
    "頭を使ったり、注意して見たり聞いたりすることの負担の大きさです。" \
    "あたまを つかったり、ちゅういして みたり きいたり することの ふたんの おおきさです。"

scale Item2 pd.wav \
    "身体的要求" \
    "しんたいてき ようきゅう" \
    "どの程度の身体的活動（押す、引く、回す、操作する、動き回るなど）が必要でしたか。作業は楽でしたか、きつかったですか。ゆっくりできましたか、きびきびと動く必要がありましたか。休みながらできましたか、働きづめでしたか。" \
    "どのていどの しんたいてき かつどう（おす、ひく、まわす、そうさする、うごきまわるなど）が ひつようでしたか。さぎょうわ らくでしたか、きつかったですか。ゆっくり できましたか、きびきびと うごく ひつようが ありましたか。やすみながら できましたか、はたらきづめでしたか。" \
    "体を動かすことによる負担の大きさです。" \
    "からだを うごかす ことによる ふたんの おおきさです。"

scale Item3 tp.wav \
    "タイムプレッシャー" \
    "タイムプレッシャー" \
    "作業のペースや、課題が次々に起こることによって、どの程度の時間的な切迫感を感じましたか。ペースはゆっくりとして余裕がありましたか、それとも速くて余裕がありませんでしたか。" \
    "さぎょうの ペースや、かだいが つぎつぎに おこる ことによって、どのていどの じかんてきな せっぱくかんを かんじましたか。ペースわ ゆっくりとして よゆうが ありましたか、それとも はやくて よゆうが ありませんでしたか。" \
    "時間に追われる感じの強さです。" \
    "じかんに おわれる かんじの つよさです。"

scale Item4 ef.wav \
    "努力" \
    "どりょく" \
    "その作業成績を上げる、または保つために、精神的にも身体的にも、どの程度一生懸命に作業しなければなりませんでしたか。" \
    "その さぎょうせいせきを あげる、または たもつ ために、せいしんてきにも しんたいてきにも、どのていど いっしょうけんめいに さぎょう しなければ なりませんでしたか。" \
    "がんばって取り組まなければならなかった度合いです。" \
    "がんばって とりくまなければ ならなかった どあいです。"

scale Item5 fr.wav \
    "フラストレーション" \
    "フラストレーション" \
    "作業中に、不安、落胆、いらいら、ストレス、不快感をどの程度感じましたか。それとも、安心感、満足感、充実感、楽しさ、くつろぎを感じていましたか。" \
    "さぎょうちゅうに、ふあん、らくたん、いらいら、ストレス、ふかいかんを どのていど かんじましたか。それとも、あんしんかん、まんぞくかん、じゅうじつかん、たのしさ、くつろぎを かんじていましたか。" \
    "いらいらや不安など、気持ちの面での負担の大きさです。" \
    "いらいらや ふあんなど、きもちの めんでの ふたんの おおきさです。"

scale Item6 ac.wav \
    "作業成績" \
    "さぎょうせいせき" \
    "実験者（またはあなた自身）が決めた作業の目標を、どの程度達成できたと思いますか。目標の達成について、自分の作業成績にどの程度満足していますか。" \
    "じっけんしゃ（または あなた じしん）が きめた さぎょうの もくひょうを、どのていど たっせい できたと おもいますか。もくひょうの たっせいについて、じぶんの さぎょうせいせきに どのていど まんぞく していますか。" \
    "うまくできたと思うほど左の「良い」に、できなかったと思うほど右の「悪い」に近づけてください。" \
    "うまく できたと おもうほど ひだりの「よい」に、できなかったと おもうほど みぎの「わるい」に ちかづけてください。"

# The alert: two short beeps, soft at both ends so they do not click.
sox -D -n -r "$rate" -b 16 -c 1 -e signed-integer explanation/alert.wav \
    synth 0.12 sine 1320 fade q 0.005 0.12 0.03 pad 0 0.06 repeat 1 gain -6
echo "explanation/alert.wav: $(soxi -D explanation/alert.wav) s"
