#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <utility>

// The rules every row of a built word database obeys, written again from the word-database
// tool's statement of them (tools/makedict/clean.py, offensive.py), so the test of the built data
// does not trust the tool: a key in the letters A to Z; a meaning that does not give its key
// away, holds no word the language's list of offensive words catches, does not call itself
// abusive, and is neither cut nor marked up.
namespace WordRules {

using namespace Qt::StringLiterals;

inline constexpr qsizetype kMaxMeaning = 120;

// A word written as keys are written: German Ä Ö Ü ß as AE OE UE SS, every other mark dropped,
// upper case. Letters without an A-to-Z spelling pass through.
inline QString written(const QString &word, bool german)
{
    static const QHash<char32_t, QString> umlauts{
        {U'ä', u"ae"_s}, {U'ö', u"oe"_s}, {U'ü', u"ue"_s}, {U'Ä', u"AE"_s},
        {U'Ö', u"OE"_s}, {U'Ü', u"UE"_s}, {U'ß', u"ss"_s}, {U'ẞ', u"SS"_s}};
    // Letters whose mark does not come off by decomposition.
    static const QHash<char32_t, char32_t> strokes{
        {U'ł', U'l'}, {U'Ł', U'L'}, {U'ı', U'i'}, {U'ø', U'o'}, {U'Ø', U'O'},
        {U'đ', U'd'}, {U'Đ', U'D'}, {U'ħ', U'h'}, {U'Ħ', U'H'}};
    QString text;
    for (char32_t c : word.toUcs4()) {
        if (german && umlauts.contains(c)) {
            text += umlauts.value(c);
        } else {
            c = strokes.value(c, c);
            text += QString::fromUcs4(&c, 1);
        }
    }
    QString spelled;
    for (const char32_t c : text.normalized(QString::NormalizationForm_D).toUcs4()) {
        if (QChar::category(c) != QChar::Mark_NonSpacing)
            spelled += QString::fromUcs4(&c, 1);
    }
    return spelled.toUpper();
}

// Every word of a text (a run of letters), written as keys are written; a German word also
// with its umlauts' dots dropped.
inline QStringList writtenWords(const QString &text, bool german)
{
    QStringList words;
    QString token;
    const auto flush = [&] {
        if (token.isEmpty())
            return;
        words << written(token, german);
        if (german) {
            QString plain = written(token, false);
            if (plain != words.last())
                words << plain;
        }
        token.clear();
    };
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetter(c))
            token += QString::fromUcs4(&c, 1);
        else
            flush();
    }
    flush();
    return words;
}

// The words of a text (runs of letters) in order, written as keys are written; for German a
// second sequence with the umlauts' dots dropped when it differs.
inline QList<QStringList> spellings(const QString &text, bool german)
{
    QStringList tokens;
    QString token;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetter(c)) {
            token += QString::fromUcs4(&c, 1);
        } else if (!token.isEmpty()) {
            tokens << token;
            token.clear();
        }
    }
    if (!token.isEmpty())
        tokens << token;
    QList<QStringList> sequences(1);
    for (const QString &t : tokens)
        sequences[0] << written(t, german);
    if (german) {
        QStringList plain;
        for (const QString &t : tokens)
            plain << written(t, false);
        if (plain != sequences[0])
            sequences << plain;
    }
    return sequences;
}

// True when the edit distance of a and b is at most `limit`.
inline bool withinEdits(const QString &a, const QString &b, qsizetype limit)
{
    if (std::abs(a.size() - b.size()) > limit)
        return false;
    QList<qsizetype> previous(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        QList<qsizetype> current(b.size() + 1);
        current[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                                   previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        previous = current;
    }
    return previous.last() <= limit;
}

// True when two or three consecutive words, joined, spell the key or begin with it, each giving
// 3 or more of its letters.
inline bool spelledSplit(const QString &key, const QStringList &words)
{
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        qsizetype at = 0;
        for (qsizetype j = i; j < std::min(i + 3, words.size()); ++j) {
            const QString &word = words[j];
            const qsizetype rest = key.size() - at;
            if (std::min(word.size(), rest) < 3)
                break;
            if (word.size() >= rest) {
                if (j > i && word.startsWith(QStringView(key).mid(at)))
                    return true;
                break;
            }
            if (QStringView(key).mid(at, word.size()) != word)
                break;
            at += word.size();
        }
    }
    return false;
}

// Words that begin or end many compounds by chance, in the languages that write compounds as
// one word: rule (k) does not look for them.
inline const QSet<QString> *functionWords(const QString &lang)
{
    static const QHash<QString, QSet<QString>> words{
        {u"de"_s, QSet<QString>{u"DER"_s,  u"DIE"_s,   u"DAS"_s,   u"DEN"_s,  u"DEM"_s,   u"DES"_s,
                                u"EIN"_s,  u"EINE"_s,  u"EINER"_s, u"EINEN"_s, u"UND"_s,  u"MIT"_s,
                                u"VON"_s,  u"AUS"_s,   u"BEI"_s,   u"ZUM"_s,  u"ZUR"_s,   u"AUF"_s,
                                u"FUER"_s, u"SICH"_s,  u"NICHT"_s, u"ODER"_s, u"NACH"_s,  u"VOR"_s,
                                u"UNTER"_s, u"UEBER"_s, u"DURCH"_s, u"GEGEN"_s, u"OHNE"_s,
                                u"UM"_s}},
        {u"nl"_s, QSet<QString>{u"DE"_s,    u"HET"_s,   u"EEN"_s,  u"VAN"_s,   u"MET"_s,
                                u"VOOR"_s,  u"DAT"_s,   u"DIE"_s,  u"NIET"_s,  u"ZIJN"_s,
                                u"OOK"_s,   u"TOT"_s,   u"UIT"_s,  u"AAN"_s,   u"DOOR"_s,
                                u"OVER"_s,  u"ONDER"_s, u"NAAR"_s, u"BIJ"_s,   u"TEGEN"_s,
                                u"ZONDER"_s, u"EN"_s,   u"OF"_s}},
        {u"sv"_s, QSet<QString>{u"DEN"_s,  u"DET"_s,   u"ETT"_s,  u"OCH"_s,   u"MED"_s,
                                u"FOR"_s,  u"SOM"_s,   u"FRAN"_s, u"TILL"_s,  u"VID"_s,
                                u"INTE"_s, u"ATT"_s,   u"SIG"_s,  u"UNDER"_s, u"OVER"_s,
                                u"MOT"_s,  u"UTAN"_s,  u"EFTER"_s, u"GENOM"_s}}};
    const auto found = words.constFind(lang);
    return found == words.cend() ? nullptr : &*found;
}

// (m)'s word-forming endings (the tool's RUN_ENDINGS), longest first.
inline const QStringList &runEndings()
{
    static const QStringList endings = [] {
        QStringList list = QStringLiteral(
        u"ABILE ACAO ACION ACIONES ACJA ACOES ADA ADERA ADERAS ADOR ADORA AGE AGGINE AGGIO "
        u"ALLY AMENTO AMIENTO ANDE ANIE ANINA ANT ANTE ARE ARIO ARSE ARSI ATE ATEUR ATIE ATION "
        u"ATIONS ATOR ATORE ATRICE ATURA AZIONE AZIONI CAO CZNY ECEDOR ECZEK ECZKA ECZKO ED "
        u"EGGIARE EGGIO EIRO ELLE EMENT EMENTS ENCE ENDE ENIE ENNE ENT ENTE ER ERE ERIA ERIE "
        u"ERING ERISCH ERSE ESCO ET EUR EUSE EUX EZZA HEID HEIT HET IBILE ICAR ICIEN ICO ICZEK "
        u"ICZKA IDAD IDADE IDO IENTE IENTES IER IERE IEREN IEREND IERT IERUNG IFICAR IMENTO "
        u"IMIENTO ING INGS IONAR IONATO IONNER IONS IQUE IQUES IRE IRSE ISCH ISCHE ISER ISME "
        u"ISMO ISMUS ISSIMO ISTA ISTE ISTICO ITA ITABLE ITAET ITE ITORE ITY IVE IVO IWAC "
        u"IZACJA IZAR IZZARE IZZATO KEIT LICH LIJK LOGIA LOGIE LOGY LY MENT MENTAL MENTAR "
        u"MENTE MENTO MENTOS NAC NESS NICZKA NING OIRE OLOGO ORIO OSC OSO OUS OWAC OWNIE SAM "
        u"TH TION UNG UNGEN URE USZEK USZKA UTKI UTKO YWAC ZIONE").split(u' ');
        std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
            return a.size() > b.size();
        });
        return list;
    }();
    return endings;
}

// Where the longest word-forming ending the word ends with begins (its length if none).
inline qsizetype endingAt(const QString &word)
{
    for (const QString &ending : runEndings()) {
        if (word.endsWith(ending))
            return word.size() - ending.size();
    }
    return word.size();
}

// A word without its prefix of (m) and its word-forming ending: its root for (m).
inline QString runRoot(QString word)
{
    for (const auto &prefix : {u"CONTRA"_s, u"CONTRE"_s, u"CONTRO"_s}) {
        if (word.startsWith(prefix)) {
            word.remove(0, prefix.size());
            break;
        }
    }
    word.truncate(endingAt(word));
    return word;
}

// True when the run lies in the word reaching at most 2 letters into its word-forming ending.
inline bool runIn(QStringView run, const QString &word)
{
    const qsizetype end = endingAt(word) + 2;
    for (qsizetype at = word.indexOf(run); at >= 0; at = word.indexOf(run, at + 1)) {
        if (at + run.size() <= end)
            return true;
    }
    return false;
}

// The words of a list, as a set.
inline QSet<QString> wordSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

// Prefixes of the languages here (the tool's SWAP_PREFIXES): (r) looks for one put in place of
// another.
inline const QSet<QString> &swapPrefixes()
{
    static const QSet<QString> prefixes = wordSet(QStringLiteral(
        u"A AB AD AF AN ANTE ANTI AP BI CO COM CON COR CONTRA DE DES DI DIA DIF DIS E EM EN ES "
        u"ENTRE EX EXTRA HYPER HYPO IL IM IN INTER INTRA IR MAL MONO MULTI PER PERI PLURI "
        u"POLY PRE PRO RE S SE SOB SOPRA SOTTO SUB SUPER SUR TRANS TRAS TRA TRI UNI AUF AUS "
        u"BE DURCH EIN ENT ER FOR GE HINTER MIS MISS NACH OM OP OVER TILL TOE UEBER UIT UM UN "
        u"UNTER UPP UT VER VOOR VOR WIDER WIEDER ZER ZU ZURUECK BEZ NA NAD "
        u"NIE O OB OD PO POD PRZE PRZY ROZ U W WE WY WZ Z ZA ZE AC AG AL AR AS AT AV COL OC "
        u"RI SOT SOV").split(u' '));
    return prefixes;
}

// Learned first parts that (r) takes, as it takes prefixes, one in place of another
// (ENDOVENOSO, "intravenoso"; the tool's LEARNED_PREFIXES).
inline const QSet<QString> &learnedPrefixes()
{
    static const QSet<QString> prefixes = wordSet(QStringLiteral(
        u"AERO ARCHI AUTO BIO CHRONO CICLO CRONO CYCLO ECO ELECTRO ELETTRO ENDO EPI EXO FOTO "
        u"GEO HEMI EMI HETERO HOMO HYDRO IDRO HIPER IPER IPO ISO MACRO MAXI MEGA META MICRO "
        u"MINI MONO NEO OLIGO OMNI ONNI PAN PARA PHOTO POLI POLY POST PROTO PSEUDO RADIO "
        u"RETRO SEMI TELE TERMO THERMO TETRA ULTRA VICE MIT SELBST SAMO JEDNO WIELO PRA DWU "
        u"TRZY SJALV MOT").split(u' '));
    return prefixes;
}

// What (r) swaps, as the tool's _SWAPPED: prefixes and learned first parts.
inline const QSet<QString> &swappedParts()
{
    static const QSet<QString> parts = swapPrefixes() + learnedPrefixes();
    return parts;
}

// Numbers as each language writes them (the tool's number_words): 0 to 20, the tens to 90, 100
// and 1000, "/" between forms; (s) reads a number written in digits as its words.
inline const QHash<QString, QStringList> &numberWords(const QString &lang)
{
    static QHash<QString, QHash<QString, QStringList>> cache;
    if (const auto found = cache.constFind(lang); found != cache.cend())
        return *found;
    static const QHash<QString, QString> numbers{
        {u"en"_s, u"zero one two three four five six seven eight nine ten eleven twelve thirteen "
                  u"fourteen fifteen sixteen seventeen eighteen nineteen twenty thirty forty "
                  u"fifty sixty seventy eighty ninety hundred thousand"_s},
        {u"de"_s, u"null eins/ein zwei drei vier fünf sechs sieben acht neun zehn elf zwölf "
                  u"dreizehn vierzehn fünfzehn sechzehn siebzehn achtzehn neunzehn zwanzig "
                  u"dreißig vierzig fünfzig sechzig siebzig achtzig neunzig hundert tausend"_s},
        {u"nl"_s, u"nul een twee drie vier vijf zes zeven acht negen tien elf twaalf dertien "
                  u"veertien vijftien zestien zeventien achttien negentien twintig dertig veertig "
                  u"vijftig zestig zeventig tachtig negentig honderd duizend"_s},
        {u"sv"_s, u"noll en/ett två tre fyra fem sex sju åtta nio tio elva tolv tretton fjorton "
                  u"femton sexton sjutton arton nitton tjugo trettio fyrtio femtio sextio "
                  u"sjuttio åttio nittio hundra tusen"_s},
        {u"fr"_s, u"zéro un deux trois quatre cinq six sept huit neuf dix onze douze treize "
                  u"quatorze quinze seize dix-sept dix-huit dix-neuf vingt trente quarante "
                  u"cinquante soixante soixante-dix quatre-vingt quatre-vingt-dix cent mille"_s},
        {u"it"_s, u"zero uno due tre quattro cinque sei sette otto nove dieci undici dodici "
                  u"tredici quattordici quindici sedici diciassette diciotto diciannove venti "
                  u"trenta quaranta cinquanta sessanta settanta ottanta novanta cento mille"_s},
        {u"es"_s, u"cero uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece "
                  u"catorce quince dieciséis diecisiete dieciocho diecinueve veinte treinta "
                  u"cuarenta cincuenta sesenta setenta ochenta noventa cien/ciento mil"_s},
        {u"pt"_s, u"zero um dois três quatro cinco seis sete oito nove dez onze doze treze "
                  u"catorze quinze dezasseis/dezesseis dezassete/dezessete dezoito "
                  u"dezanove/dezenove vinte trinta quarenta cinquenta sessenta setenta oitenta "
                  u"noventa cem/cento mil"_s},
        {u"pl"_s, u"zero jeden/jedna dwa/dwie trzy cztery pięć sześć siedem osiem dziewięć "
                  u"dziesięć jedenaście dwanaście trzynaście czternaście piętnaście szesnaście "
                  u"siedemnaście osiemnaście dziewiętnaście dwadzieścia trzydzieści czterdzieści "
                  u"pięćdziesiąt sześćdziesiąt siedemdziesiąt osiemdziesiąt dziewięćdziesiąt "
                  u"sto tysiąc"_s},
        {u"tr"_s, u"sıfır bir iki üç dört beş altı yedi sekiz dokuz on on-bir on-iki on-üç "
                  u"on-dört on-beş on-altı on-yedi on-sekiz on-dokuz yirmi otuz kırk elli "
                  u"altmış yetmiş seksen doksan yüz bin"_s}};
    const QStringList words = numbers.value(lang).split(u' ', Qt::SkipEmptyParts);
    QHash<QString, QStringList> byDigits;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int value = i <= 20 ? int(i) : i <= 27 ? int(i - 18) * 10 : i == 28 ? 100 : 1000;
        QStringList forms;
        for (const QString &form : words[i].split(u'/'))
            forms << written(QString(form).remove(u'-'), lang == u"de"_s);
        byDigits.insert(QString::number(value), forms);
    }
    return cache[lang] = byDigits;
}

// The meaning gives its key away when one of its written words
//   (a) has 4 or more letters and lies inside the key,
//   (b) equals the key, or holds the key when the key has 4 or more letters,
//   (c) begins with the key's first p letters, p = min(key length, max(5, half of it rounded up)),
//   (f) lies within edit distance 2 of a key of 6 or more letters, 1 of one of 4 or 5,
//   (i) begins with the key's 5 letters after its first 1 to 3, or has the key's first 5
//       after its own first 1 to 4 (a prefixed form),
//   (k) in German, Dutch and Swedish: is no function word and, as it is or without the ending
//       it loses in a compound (E, EN; German also N; Swedish A, E), has 3 or more letters,
//       is no function word, and begins or ends the key, leaving 3 or more letters,
//   (m) outside Turkish: has 6 or more letters and shares a run of 6 or more with a key of 6
//       or more: a run of either's root (runRoot) that lies in the other reaching at most 2
//       letters into its word-forming ending (runIn),
//   (r) ends as the key does with 5 or more letters, not all of them word-forming endings (their
//       root has 3 or more), and what each has before them (or before their last few) is a
//       prefix (swapPrefixes) or learned first part (learnedPrefixes), the two apart,
//   (s) a number written in digits, in the language's words of 3 or more letters (numberWords),
//       lies inside the key,
//   (t) a synonym (what commas or semicolons part) is one word of 2 to 5 letters, at most half
//       the key's length, with the key's first two letters and the rest in the key's order (a
//       short form: MATMA for MATEMATYKA), or the key of 4 or 5 letters is such a short form of
//       a synonym of one word (KRAD for "Kraftrad"); or when
//   (g) two or three consecutive words joined spell the key or begin with it, each giving 3 or
//       more of its letters; or when
//   (u) in Turkish, the key is an Arabic derived form (MÜ-, MÜTE-, MÜS-, MÜSTE-, TE-, TA-,
//       İSTİ-) and the first 3 consonants of a word (each doubled one once) begin its root's
//       (MÜVEKKİLE, "vekil"), or the key is a root of 3 consonants in a pattern that adds
//       none and they are a word's first 3, its first 3 letters not the key's (FATİH,
//       "fetheden"), or
//   (w) in Polish and German, a word lies within 1 edit of the key of 4 or more letters with
//       both written by the tool's LOAN_SPELLINGS, which change one of them, and doubled
//       consonants once (CONQUISTA, "konkwista"; KREM, "Creme").
// The tool's rules (d), same stem, (e), compound part, (h), shared root, (j), shared compound
// ending, (l), shared short compound part, (n), Turkish stem at an end, (o), German answer
// without its umlauts' dots, (p), Turkish verb root, (q), short root, and (v), Polish nasal
// vowels alike, need the source's spelling and its keys: the tool's own check (makedict.py
// --check) holds the built databases to them.
inline bool givesAway(const QString &key, const QString &meaning, const QString &lang)
{
    const bool german = lang == u"de"_s;
    const qsizetype p = std::min(key.size(), std::max<qsizetype>(5, (key.size() + 1) / 2));
    const QString start = key.left(p);
    const qsizetype edits = key.size() >= 6 ? 2 : key.size() >= 4 ? 1 : 0;
    const QSet<QString> *function = functionWords(lang);
    const auto prefixed = [&](const QString &word) {
        for (qsizetype n = 1; n <= 3; ++n) {
            if (key.size() - n >= 5 && word.startsWith(key.mid(n, 5)))
                return true;
        }
        for (qsizetype n = 1; n <= 4; ++n) {
            if (key.size() >= 5 && word.size() - n >= 5 && word.mid(n).startsWith(key.left(5)))
                return true;
        }
        return false;
    };
    // The endings a word loses as a compound's first part (WOCHE in MITTWOCH, as WOCH).
    const QStringList stemEndings = lang == u"sv"_s   ? QStringList{u"A"_s, u"E"_s}
                                     : lang == u"de"_s ? QStringList{u"E"_s, u"EN"_s, u"N"_s}
                                                       : QStringList{u"E"_s, u"EN"_s};
    const auto edge = [&](const QString &word) {
        if (!function || function->contains(word))
            return false;
        QStringList stems{word};
        for (const QString &ending : stemEndings) {
            if (word.endsWith(ending))
                stems << word.chopped(ending.size());
        }
        return std::any_of(stems.begin(), stems.end(), [&](const QString &stem) {
            return stem.size() >= 3 && key.size() - stem.size() >= 3 && !function->contains(stem)
                   && (key.startsWith(stem) || key.endsWith(stem));
        });
    };
    const bool runs = key.size() >= 6 && lang != u"tr"_s;
    const QString root = runs ? runRoot(key) : QString();
    const auto sharesRun = [&](const QString &word) {
        if (!runs || word.size() < 6)
            return false;
        for (qsizetype i = 0; i + 6 <= root.size(); ++i) {
            if (runIn(QStringView(root).mid(i, 6), word))
                return true;
        }
        const QString other = runRoot(word);
        for (qsizetype i = 0; i + 6 <= other.size(); ++i) {
            if (runIn(QStringView(other).mid(i, 6), key))
                return true;
        }
        return false;
    };
    const auto swapsPrefix = [&](const QString &word) {
        qsizetype n = 0;
        while (n < std::min(word.size(), key.size()) &&
               word[word.size() - 1 - n] == key[key.size() - 1 - n])
            ++n;
        // The prefixes may end in a shared letter (TRANS and PER before SPIRATION).
        for (qsizetype j = n; j >= 5; --j) {
            const QString mine = key.chopped(j), theirs = word.chopped(j);
            if (runRoot(key.right(j)).size() >= 3 && mine != theirs &&
                swappedParts().contains(mine) && swappedParts().contains(theirs))
                return true;
        }
        return false;
    };
    // A word's consonants, a doubled one once.
    const auto consonants = [](const QString &word) {
        QString out;
        for (const QChar c : word) {
            if (!u"AEIOU"_s.contains(c) && (out.isEmpty() || out.back() != c))
                out += c;
        }
        return out;
    };
    // A Turkish key of an Arabic pattern: the consonants of its root after the pattern's.
    QStringList arabicRoots;
    if (lang == u"tr"_s) {
        const QString all = consonants(key);
        const auto take = [&](const QStringList &starts, const QStringList &patterns) {
            if (std::none_of(starts.begin(), starts.end(),
                             [&](const QString &s) { return key.startsWith(s); }))
                return;
            for (const QString &pattern : patterns) {
                if (all.startsWith(pattern) && all.size() - pattern.size() >= 3)
                    arabicRoots << all.mid(pattern.size());
            }
        };
        take({u"MA"_s, u"ME"_s, u"MI"_s, u"MU"_s}, {u"MST"_s, u"MS"_s, u"MT"_s, u"M"_s});
        take({u"TA"_s, u"TE"_s}, {u"T"_s});
        take({u"ISTA"_s, u"ISTE"_s, u"ISTI"_s}, {u"ST"_s});
    }
    // A root of 3 consonants in a pattern that adds none (FATİH, CÜHELA).
    static const QRegularExpression rootForm(
        QRegularExpression::anchoredPattern(u"[^AEIOU]A[^AEIOU][IU][^AEIOU]"
                                            u"|[^AEIOU]E[^AEIOU]A[^AEIOU]"
                                            u"|[^AEIOU]?U[^AEIOU]E[^AEIOU]A"_s));
    const bool bare = lang == u"tr"_s && rootForm.match(key).hasMatch();
    const auto arabicRoot = [&](const QString &word) {
        const QString root = consonants(word).left(3);
        if (word.size() < 3 || root.size() < 3)
            return false;
        return std::any_of(arabicRoots.begin(), arabicRoots.end(),
                           [&](const QString &r) { return r.startsWith(root); })
               || (bare && root == consonants(key) && word.left(3) != key.left(3));
    };
    // Polish and German loan spellings written alike, pattern by pattern (the tool's
    // LOAN_SPELLINGS); doubled consonants once.
    using Spellings = QList<std::pair<QRegularExpression, QString>>;
    static const QHash<QString, Spellings> loanSpellings = [] {
        const auto pairs = [](std::initializer_list<std::pair<const char16_t *, const char16_t *>>
                                  list) {
            Spellings out;
            for (const auto &[from, to] : list)
                out.append({QRegularExpression(QString::fromUtf16(from)), QString::fromUtf16(to)});
            return out;
        };
        return QHash<QString, Spellings>{
            {u"pl"_s, pairs({{u"QU", u"KW"}, {u"SCH", u"SZ"}, {u"CH", u"SZ"}, {u"PH", u"F"},
                             {u"TH", u"T"}, {u"X", u"KS"}, {u"V", u"W"}, {u"C", u"K"},
                             {u"Y", u"I"}})},
            {u"de"_s, pairs({{u"CK", u"K"}, {u"C(?!H)", u"K"}, {u"PH", u"F"}, {u"TH", u"T"},
                             {u"Y", u"I"}})}};
    }();
    const auto found = loanSpellings.constFind(lang);
    const Spellings *loans =
        key.size() >= 4 && found != loanSpellings.cend() ? &found.value() : nullptr;
    const auto spell = [&](QString word) {
        for (const auto &[pattern, written] : *loans)
            word.replace(pattern, written);
        return word;
    };
    static const QRegularExpression doubled(u"([B-DF-HJ-NP-TV-Z])\\1"_s);
    const auto single = [](QString word) { return word.replace(doubled, u"\\1"_s); };
    const QString spelt = loans ? spell(key) : QString();
    const auto loanVariant = [&](const QString &word) {
        if (!loans)
            return false;
        const QString other = spell(word);
        return (spelt != key || other != word) && withinEdits(single(other), single(spelt), 1);
    };
    const QStringList words = writtenWords(meaning, german);
    if (std::any_of(words.begin(), words.end(), [&](const QString &word) {
            return (word.size() >= 4 && key.contains(word)) || word == key
                   || (key.size() >= 4 && word.contains(key)) || word.startsWith(start)
                   || (edits > 0 && withinEdits(word, key, edits)) || prefixed(word)
                   || edge(word) || sharesRun(word) || swapsPrefix(word) || arabicRoot(word)
                   || loanVariant(word);
        }))
        return true;
    // `brief` keeps the first two letters of `full` and the rest of its letters in order, at
    // most half as long.
    const auto shortForm = [](const QString &brief, const QString &full) {
        if (brief.size() < 2 || brief.size() > full.size() / 2 || !full.startsWith(brief.left(2)))
            return false;
        qsizetype at = 2;
        for (qsizetype i = 2; i < brief.size(); ++i) {
            at = full.indexOf(brief[i], at);
            if (at < 0)
                return false;
            ++at;
        }
        return true;
    };
    static const QRegularExpression items(u"[,;]"_s);
    static const QRegularExpression letters(u"\\p{L}+"_s);
    for (const QString &item : meaning.split(items)) {
        QStringList tokens;
        for (auto match = letters.globalMatch(item); match.hasNext();)
            tokens << match.next().captured();
        if (tokens.size() != 1)
            continue;
        const QString word = written(tokens[0], german);
        if ((tokens[0].size() <= 5 && shortForm(word, key))
            || (key.size() >= 4 && key.size() <= 5 && shortForm(key, word)))
            return true;
    }
    static const QRegularExpression digits(uR"((?<![\d.,])\d+(?![\d.,]\d))"_s);
    const QHash<QString, QStringList> &numbers = numberWords(lang);
    for (auto match = digits.globalMatch(meaning); match.hasNext();) {
        const QStringList forms = numbers.value(match.next().captured());
        if (std::any_of(forms.begin(), forms.end(),
                        [&](const QString &w) { return w.size() >= 3 && key.contains(w); }))
            return true;
    }
    const QList<QStringList> sequences = spellings(meaning, german);
    return std::any_of(sequences.begin(), sequences.end(),
                       [&](const QStringList &sequence) { return spelledSplit(key, sequence); });
}

// A text lower-cased as its language lower-cases it: Turkish I is ı, İ is i.
inline QString lowered(QString text, const QString &lang)
{
    if (lang == u"tr"_s)
        text.replace(u'I', u'ı').replace(u'İ', u'i');
    return text.toLower();
}

// The runs of letters of a text, lower-cased as its language lower-cases.
inline QStringList letterRuns(const QString &text, const QString &lang)
{
    QStringList runs;
    QString run;
    for (const char32_t c : lowered(text, lang).toUcs4()) {
        if (QChar::isLetter(c)) {
            run += QString::fromUcs4(&c, 1);
        } else if (!run.isEmpty()) {
            runs << run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs << run;
    return runs;
}

// A language's list of offensive words, data/<Language>/offensive.txt, one entry a line:
//   word               the word itself
//   stem*              also every word that begins with it
//   *end               also every word that ends with it (German, Dutch, Swedish only)
//   !word              keeps every word that begins or ends with it when it is longer than
//                      what an entry matched ("!marsch" keeps "Einmarsch" from "*arsch")
//   word: sense words  the word's senses whose meaning holds one of these words are not used
// Entries are compared with the words as the source writes them, lower-cased; a key written as
// a listed word is written in the grid is no key.
struct OffensiveList
{
    QString lang;
    QSet<QString> whole, starts, ends, kept;
    QHash<QString, QSet<QString>> senses;
    QSet<QString> keys; // the entries written as keys are written
    QStringList errors; // the lines not in the format

    // The length an entry matched in `word` (lower case), or 0 when none catches it.
    static qsizetype matched(const QString &word, const QSet<QString> &whole,
                             const QSet<QString> &starts, const QSet<QString> &ends,
                             const QSet<QString> &kept)
    {
        qsizetype length = whole.contains(word) ? word.size() : 0;
        for (qsizetype n = word.size(); n > length; --n) {
            if (starts.contains(word.left(n)) || ends.contains(word.right(n))) {
                length = n;
                break;
            }
        }
        for (qsizetype n = length + 1; length > 0 && n <= word.size(); ++n) {
            if (kept.contains(word.left(n)) || kept.contains(word.right(n)))
                return 0;
        }
        return length;
    }

    bool catches(const QString &word) const { return matched(word, whole, starts, ends, kept) > 0; }
};

inline OffensiveList readOffensiveList(const QString &path, const QString &lang)
{
    OffensiveList list;
    list.lang = lang;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        list.errors << path + u": cannot be read"_s;
        return list;
    }
    const auto word = [&](const QString &text) {
        const bool letters = text.size() >= 2 && std::all_of(text.begin(), text.end(),
                                                             [](QChar c) { return c.isLetter(); });
        return letters ? lowered(text, lang) : QString();
    };
    int number = 0;
    for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++number;
        line = line.trimmed().normalized(QString::NormalizationForm_C);
        if (line.startsWith(QChar(0xfeff)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QString entry;
        QSet<QString> *entries = nullptr;
        if (const qsizetype colon = line.indexOf(u':'); colon >= 0) {
            entry = word(line.left(colon).trimmed());
            static const QRegularExpression spaces(u"\\s+"_s);
            const QStringList names = line.mid(colon + 1).split(spaces, Qt::SkipEmptyParts);
            QSet<QString> named;
            for (const QString &name : names)
                named.insert(word(name));
            if (names.isEmpty() || named.contains(QString()))
                entry.clear();
            else if (!entry.isEmpty())
                list.senses[entry].unite(named);
        } else if (line.startsWith(u'!')) {
            entry = word(line.mid(1));
            entries = &list.kept;
        } else if (line.endsWith(u'*') && !line.startsWith(u'*')) {
            entry = word(line.chopped(1));
            entries = &list.starts;
        } else if (line.startsWith(u'*') && !line.endsWith(u'*')) {
            const bool compounds = lang == u"de"_s || lang == u"nl"_s || lang == u"sv"_s;
            entry = compounds ? word(line.mid(1)) : QString();
            entries = &list.ends;
        } else {
            entry = word(line);
            entries = &list.whole;
        }
        if (entry.isEmpty())
            list.errors << u"%1:%2: not in the list's format: %3"_s.arg(path).arg(number).arg(line);
        else if (entries)
            entries->insert(entry);
    }
    for (const QSet<QString> *entries : {&list.whole, &list.starts, &list.ends}) {
        for (const QString &entry : *entries)
            list.keys.insert(written(entry, lang == u"de"_s));
    }
    return list;
}

// The letters A to Z that a letter of the language with a mark is also written as (Turkish Ş
// and S are both S). A key holding one of them where an entry matched may come from a word the
// list rightly lets pass in the source's spelling (ROVDJUR from "rovdjur", not "röv*"), so
// entries are checked on keys only where the key keeps the language's letters apart.
inline QString lettersFoldedTogether(const QString &lang)
{
    static const QHash<QString, QString> letters{{u"nl"_s, u"EIOU"_s},     {u"fr"_s, u"ACEIOUY"_s},
                                                 {u"es"_s, u"AEIOUN"_s},   {u"it"_s, u"AEIOU"_s},
                                                 {u"pt"_s, u"ACEIOU"_s},   {u"sv"_s, u"AEO"_s},
                                                 {u"pl"_s, u"ACELNOSZ"_s}, {u"tr"_s, u"ACGIOSU"_s}};
    return letters.value(lang);
}

// Why the list refuses the key, or "".
inline QString keyFault(const QString &key, const OffensiveList &list)
{
    if (list.keys.contains(key))
        return u"a key written as a listed word"_s;
    const bool german = list.lang == u"de"_s;
    const auto writtenAll = [&](const QSet<QString> &entries) {
        QSet<QString> keys;
        for (const QString &entry : entries)
            keys.insert(written(entry, german));
        return keys;
    };
    const QSet<QString> starts = writtenAll(list.starts), ends = writtenAll(list.ends),
                        kept = writtenAll(list.kept);
    // The longest part an entry matched, unless a longer kept word keeps the key.
    QString part;
    for (qsizetype n = key.size(); n > 0 && part.isEmpty(); --n) {
        if (starts.contains(key.left(n)))
            part = key.left(n);
    }
    for (qsizetype n = key.size(); n > part.size(); --n) {
        if (ends.contains(key.right(n))) {
            part = key.right(n);
            break;
        }
    }
    for (qsizetype n = part.size() + 1; !part.isEmpty() && n <= key.size(); ++n) {
        if (kept.contains(key.left(n)) || kept.contains(key.right(n)))
            return {};
    }
    const QString folded = lettersFoldedTogether(list.lang);
    if (!part.isEmpty() &&
        std::none_of(part.begin(), part.end(), [&](QChar c) { return folded.contains(c); }))
        return u"a key an entry of the list catches"_s;
    return {};
}

// True when the gloss calls itself abusive: a bracketed label ("(disparaging)", "(ethnic slur)",
// "(scheldwoord)"), an opening that names it an abusive word ("offensive term for", "a
// disparaging term for", "obscene terms for", "scheldnaam voor", "Schimpfwort für"), a Turkish
// "sövgü sözü", or "used as expletives". A plain "offensive" or "vulgar" in it is no label.
inline bool labelsItself(const QString &meaning)
{
    static const QString words =
        uR"(disparaging|offensive|vulgar|derogatory|obscene|slur|insulting)"
        uR"(|pejorative|uncomplimentary|scheldwoord|scheldnaam|pejoratief)"
        uR"(|vulgair|beledigend|denigrerend|schimpfwort|vulgär|abwertend)"
        uR"(|beleidigend|rassistisch)"_s;
    static const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    static const QRegularExpression bracketed(uR"(\((?=[^()]*\b(?:)"_s + words +
                                                  uR"()\b)\s*[^()\s]+(?:\s+[^()\s]+){0,3}\s*\))"_s,
                                              options);
    static const QRegularExpression opening(
        uR"(^(?:\([^()]*\)\s*)*(?:(?:an?\s+)?(?:(?:often|extremely|humorous|mildly|highly)\s+)?)"
        uR"((?:(?:)"_s +
            words +
            uR"()(?:,?\s+(?:and|or|but)\s+|,\s*|\s+))+)"
            uR"((?:slang\s+)?(?:term|name|word|expression|slang)s?(?:\s+of\s+address)?\s+(?:for|used)\b)"
            uR"(|(?:een\s+)?(?:scheldnaam|scheldwoord)\b|(?:ein\s+)?Schimpfwort\s+für\b))"_s,
        options);
    static const QRegularExpression turkish(
        uR"(\b(?:sövgü|küfür|küçümseme)\s+sözü\b|\bsövgü\s*$)"_s, options);
    return meaning.trimmed().compare(u"used as expletives"_s, Qt::CaseInsensitive) == 0 ||
           bracketed.match(meaning).hasMatch() || opening.match(meaning).hasMatch() ||
           turkish.match(meaning).hasMatch();
}

// Why the list refuses the meaning for the key, or "".
inline QString meaningFault(const QString &key, const QString &meaning, const OffensiveList &list)
{
    const QStringList runs = letterRuns(meaning, list.lang);
    for (const QString &run : runs) {
        if (list.catches(run))
            return u"a word the list catches in the meaning: "_s + run;
    }
    const QString folded = lettersFoldedTogether(list.lang);
    for (auto it = list.senses.begin(); it != list.senses.end(); ++it) {
        const QString word = written(it.key(), list.lang == u"de"_s);
        if (word != key ||
            std::any_of(word.begin(), word.end(), [&](QChar c) { return folded.contains(c); }))
            continue;
        for (const QString &run : runs) {
            if (it.value().contains(run))
                return u"a sense the list names for the key"_s;
        }
    }
    if (labelsItself(meaning))
        return u"a gloss that calls itself abusive"_s;
    return {};
}

// Markup a language's source leaves: a Dutch sense number glued on ("1een", "1n een") or
// before a capital ("2 Uittredend"), a Dutch trailing "(1)", a Turkish pointer "Bk. X", an
// English gloss that only names a usage ("used of persons", "used as intensifiers"), and a
// gloss with more letters outside the Latin script than inside it.
inline QString markupFault(const QString &meaning, const QString &lang)
{
    static const QRegularExpression dutchNumber(
        uR"(^(?!\d(?:e|de|ste)\b)\d(?:[a-z]\.?\s+|(?=[^\W\d_A-Z]{2}))|^\d\s+(?=[A-Z])|\(\d\)$)"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression turkishPointer(uR"(\bBk\.\s)"_s);
    static const QRegularExpression usageOnly(
        uR"(^used (?:of|as) (?:(?:a|an|the|their)\s+)?[\w']+(?:\s+\w+)?)"
        uR"((?:\s+(?:or|and)\s+(?:(?:a|an|the|their)\s+)?\w+(?:\s+\w+)?)?$)"_s);
    if (lang == u"nl"_s && dutchNumber.match(meaning).hasMatch())
        return u"a sense number"_s;
    if (lang == u"tr"_s && turkishPointer.match(meaning).hasMatch())
        return u"a pointer to another word"_s;
    if (lang == u"en"_s && usageOnly.match(meaning).hasMatch())
        return u"only a usage"_s;
    qsizetype latin = 0, other = 0;
    for (const char32_t c : meaning.toUcs4()) {
        if (QChar::isLetter(c))
            ++(QChar::script(c) == QChar::Script_Latin ? latin : other);
    }
    if (other > latin)
        return u"mostly in another script"_s;
    return {};
}

// Why a row breaks a rule, or "" when it keeps them all; `lang` is the language's code.
inline QString fault(const QString &key, const QString &meaning, const QString &lang,
                     const OffensiveList &offensive)
{
    static const QRegularExpression keyLetters(u"^[A-Z]{3,20}$"_s);
    // Gaps a reader cannot fill ("~" for the headword, "[2]" for another sense, "..." or "…"
    // for words left out), quoting marks and leftovers of the sources' markup.
    static const QRegularExpression markup(
        uR"(~|\[\d+\]|\.\.\.|…|`|\{\{|\}\}|\[\[|\]\]|&#?\w+;|^\s*NOT:)"_s);
    // Senses run together: the rest of a label run ("en 2. ...", ", een ...") or another
    // sense's number at the end ("guía 2."). (Inside a meaning such a number may be an
    // ordinal, "11. yüzyıl".)
    static const QRegularExpression senseNumber(uR"(^(?:(?:en|&)\s*\d+\.|[,;:])|\s\d+\.$)"_s);
    // A gloss that only frames its examples ("of a path e.g.").
    static const QRegularExpression exampleFrame(uR"(^\(?of\b[^()]*\be\.g\.?\)?$)"_s);
    if (!keyLetters.match(key).hasMatch())
        return u"not 3 to 20 letters A to Z"_s;
    if (meaning.trimmed().isEmpty() || meaning.contains(u'\n') || meaning.contains(u'\r'))
        return u"meaning empty or not on one line"_s;
    if (meaning != meaning.normalized(QString::NormalizationForm_C))
        return u"meaning not NFC"_s;
    if (meaning.toUcs4().size() > kMaxMeaning)
        return u"meaning longer than %1 characters"_s.arg(kMaxMeaning);
    if (meaning.endsWith(u',') || meaning.endsWith(u';') || meaning.endsWith(u':'))
        return u"meaning cut after a comma"_s;
    if (markup.match(meaning).hasMatch() || senseNumber.match(meaning).hasMatch() ||
        exampleFrame.match(meaning).hasMatch())
        return u"markup or a reference in the meaning"_s;
    if (givesAway(key, meaning, lang))
        return u"the meaning gives the key away"_s;
    if (const QString why = keyFault(key, offensive); !why.isEmpty())
        return why;
    if (const QString why = meaningFault(key, meaning, offensive); !why.isEmpty())
        return why;
    return markupFault(meaning, lang);
}

} // namespace WordRules
