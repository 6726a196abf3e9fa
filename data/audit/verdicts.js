// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// How one of the catalogue's forms compares with the dictionary's form of the same slot:
//
//   identical        the same letters;
//   old spelling     the source writes ß where the reformed spelling, confirmed by the word list,
//                    writes ss ("wußte" for "wusste"); "hiess" for "hieß" is no such form;
//   optional -e      a du imperative that the source gives with the optional final -e;
//   particle's place the same letters with the particle elsewhere ("stelle fest" against the
//                    dictionary's unsplit "feststelle"), and the dictionary's own participle
//                    shows that the catalogue splits the verb where it belongs; a wrongly split
//                    verb ("setze über" for "übersetze", participle "übersetzt") is not one;
//   difference       anything else.
//
// "second form" (the source list's recorded second form) is decided by the caller, who knows
// the source list.

// Prefixes that are separable in some verbs and inseparable in others (übersetzen).
const AMBIGUOUS = ['durch', 'hinter', 'über', 'um', 'unter', 'voll', 'wider', 'wieder'];

// dict: the dictionary's entries by infinitive ({ INF, PA2: [...] , ...});
// reformed: a Set of the words of a word list in the reformed spelling.
function makeVerdicts(dict, reformed) {
    // The particle in front of a dictionary verb that is itself a verb of the dictionary with a
    // word in front ("hinein" of "hineinpassen"), so that a joined form can be looked up without
    // it.
    const particles = new Map();
    function particleOf(entry) {
        if (!entry) return '';
        if (!particles.has(entry.INF)) {
            let particle = '';
            for (let i = 2; i < entry.INF.length - 3 && !particle; ++i)
                if (dict[entry.INF.slice(i)]) particle = entry.INF.slice(0, i);
            particles.set(entry.INF, particle);
        }
        return particles.get(entry.INF);
    }

    // A word of the reformed spelling: in the word list, or a joined form whose rest after the
    // verb's particle is ("hineingepasst": "gepasst").
    function isReformedWord(word, entry) {
        const particle = particleOf(entry);
        return reformed.has(word) ||
            (particle !== '' && word.startsWith(particle) && reformed.has(word.slice(particle.length)));
    }

    // The source's form with ß, ours with ss in its place, and the word list has every word of
    // ours: the reformed spelling of the same form.
    function isNewSpelling(ours, theirs, entry) {
        return theirs.includes('ß') && theirs.replace(/ß/g, 'ss') === ours && ours !== theirs &&
            ours.split(' ').every((word) => isReformedWord(word, entry));
    }

    // Whether the dictionary's own past participle shows the particle as separable
    // ("festgestellt", "übergesetzt") or, for a prefix that can be either, as inseparable
    // ("übersetzt").
    function participleShows(entry, particle, separable) {
        const rest = entry.INF.slice(particle.length);
        return (entry.PA2 || []).some((form) => {
            if (!form.startsWith(particle) || !entry.INF.startsWith(particle)) return false;
            if (!AMBIGUOUS.includes(particle)) return separable;
            return form.slice(particle.length).startsWith('ge' + rest[0]) === separable;
        });
    }

    // The letters agree but for the particle's place (and, in the du imperative alone, its
    // optional -e: "stell fest" against "feststelle" is no present or Konjunktiv I form), and the
    // dictionary's participle confirms the catalogue's split or its unsplit prefix.
    function particlePlaceOnly(ours, theirs, slot, entry) {
        const letters = (form) => form.split(' ').reverse().join('');
        const oursWords = ours.split(' ');
        const theirsWords = theirs.split(' ');
        const endings = slot === 'IMP S' ? ['', 'e'] : [''];
        const same = endings.some((e) => letters(ours) + e === letters(theirs) ||
            isNewSpelling(letters(ours) + e, letters(theirs), entry));
        if (!same) return false;
        if (oursWords.length > 1 && participleShows(entry, oursWords[oursWords.length - 1], true))
            return true;
        return oursWords.length === 1 && theirsWords.length > 1 &&
            participleShows(entry, theirsWords[theirsWords.length - 1], false);
    }

    // The verdict on the letters alone: identical, old spelling, optional -e or difference.
    function verdictOf(ours, theirs, slot, entry) {
        if (ours === theirs) return 'identical';
        if (isNewSpelling(ours, theirs, entry)) return 'old spelling';
        if (slot === 'IMP S' && (ours + 'e' === theirs || isNewSpelling(ours + 'e', theirs, entry)))
            return 'optional -e';
        return 'difference';
    }

    // The verdict on a form: any of the above but "second form".
    function classify(ours, theirs, slot, entry) {
        const verdict = verdictOf(ours, theirs, slot, entry);
        return verdict === 'difference' && particlePlaceOnly(ours, theirs, slot, entry) ? 'particle\'s place' : verdict;
    }

    return { verdictOf, classify };
}

module.exports = { makeVerdicts };
