// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The decisions on the forms where the catalogue and the dictionary differ. Each decision
// covers the differences its test accepts; audit.js lists every one of them under it in
// AUDIT.md, and reports any difference that no decision covers.

const tenseIs = (d, name) => d.title.startsWith(name);
const verbIn = (d, verbs) => verbs.includes(d.verb);
const modern = (form) => form.replace(/ß/g, 'ss');
// The letters of a form with its particle put in front, in the new spelling ("abschlosst").
const joined = (form) => modern(form.split(' ').reverse().join(''));
// A form with its first word, the finite verb, changed and its particle kept ("würfe zurück").
const withVerbWord = (form, change) => {
    const [verb, ...rest] = modern(form).split(' ');
    return [change(verb), ...rest].join(' ');
};

// Decisions name the forms they cover, so that a later fault in another form of the same verb
// or tense is reported instead of absorbed: rows of verb, tense, person, catalogue's form and
// dictionary's form.
const PERSON_NAMES = ['ich', 'du', 'er', 'wir', 'ihr', 'sie'];
// The six rows of one tense: the catalogue's forms and the dictionary's, ich to sie.
const paradigmRows = (verb, tense, ours, theirs) =>
    PERSON_NAMES.map((where, i) => [verb, tense, where, ours[i], theirs[i]]);
// The six forms of a weak preterite or Konjunktiv II from its ich form (backte).
const weakForms = (ich) => [ich, `${ich}st`, ich, `${ich}n`, `${ich}t`, `${ich}n`];
const exactly = (rows) => (d) => rows.some(([verb, tense, where, ours, theirs]) =>
    d.verb === verb && d.title.split(' (')[0] === tense && d.where === where &&
    d.ours === ours && d.theirs === theirs);

const homographs = [
    {
        verbs: ['hängen', 'abhängen', 'zusammenhängen'],
        reason: 'the catalogue has the strong intransitive verb (es hing, es hing ab "it depended", ' +
            'es hing zusammen); the dictionary has only the weak transitive one (hängte, "to hang ' +
            'something up"), which the catalogue lists as aufhängen.',
    },
    {
        verbs: ['bereiten', 'aufbereiten', 'nachbereiten', 'vorbereiten', 'sich vorbereiten',
            'zubereiten'],
        reason: 'the catalogue has the weak verb "to prepare" (bereitete, bereitet); the ' +
            'dictionary has only the strong bereiten "to break in a horse" (beritt, beritten).',
    },
    {
        verbs: ['bewegen', 'sich fortbewegen'],
        reason: 'the catalogue has the weak verb "to move" (bewegte, bewegt; sich fortbewegen ' +
            '"to move, to get around", bewegte sich fort); the dictionary has ' +
            'only the strong bewegen "to induce" (bewog, bewogen).',
    },
    {
        verbs: ['erschrecken'],
        reason: 'the catalogue has the strong intransitive verb "to be frightened" (erschrak, ist ' +
            'erschrocken); the dictionary mixes it with the weak transitive "to frighten" ' +
            '(erschreckte, erschreckt).',
    },
    {
        verbs: ['übergehen', 'überlaufen'],
        reason: 'the catalogue has the separable verbs (ging über "moved on", ist übergegangen; ' +
            'lief über "overflowed", ist übergelaufen); the dictionary has only the inseparable ' +
            'übergehen "to pass over, to ignore" (übergangen) and überlaufen "to overrun" ' +
            '(überlaufen).',
    },
];

const decisions = [
    {
        title: 'verbrennen with haben',
        decision: 'the catalogue forms the perfect tenses of verbrennen with haben.',
        reason: 'the catalogue lists verbrennen in its transitive sense, "to burn (something), to ' +
            'incinerate" (er hat die Briefe verbrannt), which takes haben; the package lists the ' +
            'verb as always taking sein, which holds for the intransitive sense only (das Haus ist ' +
            'verbrannt).',
        matches: (d) => d.verb === 'verbrennen' && d.cause === 'auxiliary',
    },
    {
        title: 'Strong preterite, du form after -s, -ß, -z, -x and -t',
        decision: 'the catalogue keeps du lasest, du aßest, du hießest, du ließest, du tatest.',
        reason: 'in the du form of the strong preterite current grammars insert -e- after a stem ' +
            'ending in -s, -ß, -z or -x, and after -t or -d (du lasest, du saßest, du batest, du ' +
            'tatest); the dictionary gives the contracted forms (du last, du saßt, du tatst), which ' +
            'are colloquial.',
        matches: (d) => tenseIs(d, 'Präteritum') && d.where === 'du' &&
            /(s|ß|z|x|t|d)est$/.test(joined(d.ours)) &&
            ['st', 't'].some((ending) => joined(d.ours).replace(/est$/, ending) === joined(d.theirs)),
    },
    {
        title: 'Konjunktiv II of brennen, kennen, nennen, rennen and their compounds',
        decision: 'the catalogue gives brennte, kennte, erkennte, nennte, ernennte, rennte.',
        reason: 'these mixed verbs form their Konjunktiv II from the present stem with weak endings ' +
            '(ich kennte, ich nennte); the dictionary gives the indicative preterite (kannte, ' +
            'nannte), which is not a Konjunktiv II form. For kennen itself the dictionary agrees.',
        matches: (d) => tenseIs(d, 'Konjunktiv II') && /(brenn|kenn|nenn|renn)te/.test(d.ours) &&
            /(brann|kann|nann|rann)te/.test(d.theirs),
    },
    {
        title: 'Konjunktiv II with ü of sterben, verderben, werben, werfen and their compounds',
        decision: 'the catalogue gives stürbe, verdürbe, würbe, bewürbe, erwürbe, würfe, entwürfe, ' +
            'würfe zurück.',
        reason: 'the Konjunktiv II of these verbs is formed with ü; forms with ä (stärbe, wärfe, ' +
            'wärbe) are not standard.',
        matches: (d) => tenseIs(d, 'Konjunktiv II') && /(sterben|derben|werben|werfen)$/.test(d.verb) &&
            withVerbWord(d.ours, (verb) => verb.replace(/ü/g, 'ä')) === modern(d.theirs),
    },
    {
        title: 'Konjunktiv II of gedenken',
        decision: 'the catalogue gives gedächte.',
        reason: 'like denken (dächte), gedenken forms its Konjunktiv II with umlaut; the ' +
            'dictionary gives the indicative preterite gedachte.',
        matches: exactly(paradigmRows('gedenken', 'Konjunktiv II', weakForms('gedächte'), weakForms('gedachte'))),
    },
    {
        title: 'Present of backen',
        decision: 'the catalogue gives du bäckst, er bäckt.',
        reason: 'dictionaries give the forms with umlaut first (du bäckst/backst, er bäckt/backt) ' +
            'and course books teach bäckt; the dictionary gives only backst, backt.',
        matches: exactly([['backen', 'Präsens', 'du', 'bäckst', 'backst'], ['backen', 'Präsens', 'er', 'bäckt', 'backt']]),
    },
    {
        title: 'schaffen in the sense "to manage"',
        decision: 'the catalogue gives schaffte, geschafft.',
        reason: 'the catalogue has the weak schaffen "to manage, to get done", which a learner ' +
            'meets first ("du schaffst das"); the dictionary gives the preterite of the strong ' +
            'schaffen "to create" (schuf), which the catalogue lists as erschaffen.',
        matches: exactly([
            ...paradigmRows('schaffen', 'Präteritum', weakForms('schaffte'), ['schuf', 'schufst', 'schuf', 'schufen', 'schuft', 'schufen']),
            ...paradigmRows('schaffen', 'Konjunktiv II', weakForms('schaffte'), ['schüfe', 'schüfest', 'schüfe', 'schüfen', 'schüfet', 'schüfen']),
        ]),
    },
    {
        title: 'Dated strong forms of backen and melken',
        decision: 'the catalogue gives backte, backte (Konjunktiv II), melkte, melkt, melk.',
        reason: 'current usage conjugates backen and melken weakly outside the participle ' +
            '(backte, gebacken; melkte, gemolken); buk, büke, molk, mölke, milkt are dated.',
        matches: exactly([
            ...paradigmRows('backen', 'Präteritum', weakForms('backte'), ['buk', 'bukst', 'buk', 'buken', 'bukt', 'buken']),
            ...paradigmRows('backen', 'Konjunktiv II', weakForms('backte'), ['büke', 'bükst', 'büke', 'büken', 'bükt', 'büken']),
            ['melken', 'Präsens', 'du', 'melkst', 'milkst'], ['melken', 'Präsens', 'er', 'melkt', 'milkt'],
            ...paradigmRows('melken', 'Präteritum', weakForms('melkte'), ['molk', 'molkst', 'molk', 'molken', 'molkt', 'molken']),
            ...paradigmRows('melken', 'Konjunktiv II', weakForms('melkte'), ['mölke', 'mölkest', 'mölke', 'mölken', 'mölket', 'mölken']),
            ['melken', 'Imperativ du', 'du', 'melk', 'milk'],
        ]),
    },
    {
        title: 'Staub saugen',
        decision: 'the catalogue gives saugte Staub, Staub gesaugt.',
        reason: 'saugen in the sense of vacuuming is weak; the dictionary gives the strong forms ' +
            'of saugen "to suck" (sog, söge).',
        matches: exactly([
            ...paradigmRows('Staub saugen', 'Präteritum', weakForms('saugte'), ['sog', 'sogst', 'sog', 'sogen', 'sogt', 'sogen']),
            ...paradigmRows('Staub saugen', 'Konjunktiv II', weakForms('saugte'), ['söge', 'sögest', 'söge', 'sögen', 'söget', 'sögen']),
        ]),
    },
    {
        title: 'Konjunktiv I plural of tun',
        decision: 'the catalogue gives wir tuen, sie tuen.',
        reason: 'the Konjunktiv I adds -en to the stem tu- (wir tuen, ihr tuet), as the dictionary ' +
            'itself does for ihr; tun is the indicative.',
        matches: exactly([['tun', 'Konjunktiv I', 'wir', 'tuen', 'tun'], ['tun', 'Konjunktiv I', 'sie', 'tuen', 'tun']]),
    },
    {
        title: 'Konjunktiv I of bügeln and googeln',
        decision: 'the catalogue gives du bügelst, ihr bügelt, du googelst, ihr googelt.',
        reason: 'the catalogue forms the Konjunktiv I of every -eln verb alike (du sammelst, du ' +
            'handelst), as the dictionary does for the other -eln verbs checked; for bügeln and ' +
            'googeln alone it gives the contracted büglest, büglet, googlest, googlet.',
        matches: (d) => verbIn(d, ['bügeln', 'googeln']) && tenseIs(d, 'Konjunktiv I') &&
            d.theirs === d.ours.replace(/el(s?t)$/, 'le$1'),
    },
    {
        title: 'du form of rutschen, its compounds and kreischen',
        decision: 'the catalogue gives du rutschst, du rutschst ab, du rutschst aus, du verrutschst, ' +
            'du kreischst.',
        reason: 'stems in -sch take the full ending -st in the du form (du wäschst, du rutschst, du ' +
            'kreischst), as the dictionary does for waschen; rutscht, kreischt are contractions.',
        matches: (d) => verbIn(d, ['rutschen', 'abrutschen', 'ausrutschen', 'verrutschen', 'kreischen']) &&
            d.where === 'du' && withVerbWord(d.ours, (verb) => verb.replace(/schst$/, 'scht')) === d.theirs,
    },
    {
        title: 'Imperatives with the vowel change and -e after -t',
        decision: 'the catalogue gives birst (bersten), gilt (gelten), vergilt (vergelten), übertriff ' +
            '(übertreffen), übertritt (übertreten), verficht (verfechten) and schreite (schreiten).',
        reason: 'verbs that change e to i in the du form keep the change and take no -e in the ' +
            'imperative (birst, gilt, übertriff, like lies, nimm, triff); stems in -t take the -e ' +
            '(schreite, like arbeite, reite). The dictionary\'s "verfich" drops the stem\'s t.',
        matches: exactly([
            ['bersten', 'Imperativ du', 'du', 'birst', 'berste'], ['gelten', 'Imperativ du', 'du', 'gilt', 'gelte'],
            ['vergelten', 'Imperativ du', 'du', 'vergilt', 'vergelte'], ['übertreffen', 'Imperativ du', 'du', 'übertriff', 'übertreffe'],
            ['übertreten', 'Imperativ du', 'du', 'übertritt', 'übertrete'], ['verfechten', 'Imperativ du', 'du', 'verficht', 'verfich'],
            ['schreiten', 'Imperativ du', 'du', 'schreite', 'schreit'],
        ]),
    },
    {
        title: 'sich anziehen with the accusative',
        decision: 'the catalogue gives ich ziehe mich an, ich habe mich angezogen.',
        reason: 'sich anziehen "to get dressed" has no object besides the pronoun and takes the ' +
            'accusative; the package records the dative of sich etwas anziehen "to put something ' +
            'on" (ich ziehe mir die Jacke an).',
        matches: (d) => d.verb === 'sich anziehen' && / (mich|dich) /.test(` ${d.ours} `) &&
            d.theirs === d.ours.replace(/\bmich\b/, 'mir').replace(/\bdich\b/, 'dir'),
    },
    {
        title: 'du imperative in -lass',
        decision: 'the catalogue gives entlass, hinterlass, unterlass.',
        reason: 'the reformed spelling writes ss after the short vowel (lass, verlass, as the word ' +
            'list has them); the dictionary writes the old ß, and the word list that confirms new ' +
            'spellings lacks these three imperatives without their optional -e.',
        matches: (d) => tenseIs(d, 'Imperativ du') && /lass$/.test(d.ours) && d.theirs === d.ours.replace(/ss$/, 'ß'),
    },
    {
        title: 'Inseparable verbs with durch-, über-, um- and unter-',
        decision: 'the catalogue conjugates durchbohren, durchdenken, durchforsten, überdenken, ' +
            'überfluten, überladen, überstehen, umkreisen, umwerben and unterwerfen as inseparable ' +
            '(er durchdenkt, er hat durchdacht; umwürbe, unterwürfe, überstünde).',
        reason: 'in the senses the catalogue lists these verbs are stressed on the verb and keep the ' +
            'prefix, with no ge- in the participle: er hat den Plan durchdacht, der Mond umkreist ' +
            'die Erde, der Fluss hat die Wiesen überflutet, sie hat die Krankheit überstanden, er ' +
            'hat den Wagen überladen, das Land wurde unterworfen. The dictionary conjugates them as ' +
            'separable (denke durch, durchgedacht, läd über, wärbe um), which is either a rare other ' +
            'verb or no form at all.',
        matches: (d) => {
            const inseparable = ['durchbohren', 'durchdenken', 'durchforsten', 'überdenken', 'überfluten',
                                 'überladen', 'überstehen', 'umkreisen', 'umwerben', 'unterwerfen'];
            const prefix = ['durch', 'über', 'unter', 'um'].find((p) => d.verb.startsWith(p));
            return verbIn(d, inseparable) && !d.ours.includes(`${prefix}ge`) &&
                (d.theirs.endsWith(` ${prefix}`) || d.theirs.includes(`${prefix}ge`));
        },
    },
    {
        title: 'abschrecken and zurückschrecken as weak verbs',
        decision: 'the catalogue gives schreckst ab, schreckte ab; schreckst zurück, schreckte zurück.',
        reason: 'abschrecken "to deter" is a weak transitive verb, and zurückschrecken "to shrink ' +
            'back" is conjugated weakly in current use; the strong forms (schrickt, schrak, schräke) ' +
            'belong to the old intransitive schrecken and are dated in these compounds.',
        matches: (d) => verbIn(d, ['abschrecken', 'zurückschrecken']) &&
            (tenseIs(d, 'Präsens') || tenseIs(d, 'Konjunktiv II')) && /schr(ick|äk)/.test(d.theirs),
    },
    {
        title: 'Konjunktiv II du and ihr of compounds with a joined first part',
        decision: 'the catalogue gives du kämest abhanden, du bekämest frei, du nähmest vorlieb.',
        reason: 'the catalogue splits these separable verbs where they split (abhanden, frei, ' +
            'vorlieb) and gives the full Konjunktiv II endings -est, -et, which grammars list first ' +
            '(du kämest, ihr kämet); the dictionary joins the first part to the verb and gives the ' +
            'shortened kämst, kämt. The letters agree otherwise.',
        matches: (d) => verbIn(d, ['abhandenkommen', 'freibekommen', 'vorliebnehmen']) &&
            tenseIs(d, 'Konjunktiv II') && ['du', 'ihr'].includes(d.where) &&
            joined(d.ours).replace(/e(s?t)$/, '$1') === modern(d.theirs),
    },
    {
        title: 'Imperative du of befallen, entfallen, verfallen and zerfallen',
        decision: 'the catalogue gives befall, entfall, verfall, zerfall.',
        reason: 'the imperative is formed like that of fallen (fall!); the dictionary\'s begefallen, ' +
            'entgefallen, vergefallen, zergefallen put a ge- inside the prefixed verb and are no ' +
            'German forms.',
        matches: (d) => verbIn(d, ['befallen', 'entfallen', 'verfallen', 'zerfallen']) &&
            tenseIs(d, 'Imperativ du') && d.theirs === d.verb.replace(/fallen$/, 'gefallen'),
    },
    {
        title: 'Forms of beschießen, vergraben and verschmelzen',
        decision: 'the catalogue gives beschösse, vergrub, vergrübe, du verschmilzt.',
        reason: 'the prefixed verbs conjugate like their base verbs: the Konjunktiv II of schießen ' +
            'has the umlaut (schösse), graben has the preterite grub and the Konjunktiv II grübe, ' +
            'and after a stem in -z the du ending is -t (du schmilzt, du sitzt). The dictionary\'s ' +
            'beschosse, vergrib, vergribe and verschmilzst are no German forms.',
        matches: (d) => (d.verb === 'beschießen' && tenseIs(d, 'Konjunktiv II') &&
                         d.theirs === d.ours.replace('ö', 'o')) ||
            (d.verb === 'vergraben' && (tenseIs(d, 'Präteritum') || tenseIs(d, 'Konjunktiv II')) &&
             d.theirs === d.ours.replace(/[uü]/, 'i')) ||
            (d.verb === 'verschmelzen' && tenseIs(d, 'Präsens') && d.where === 'du' &&
             d.ours === 'verschmilzt' && d.theirs === 'verschmilzst'),
    },
    {
        title: 'Forms the dictionary gives for another person',
        decision: 'the catalogue gives sie brächten durcheinander, ihr lauft eis, findet euch ab, ' +
            'haltet frei.',
        reason: 'the dictionary gives the indicative durcheinanderbrachten for the Konjunktiv II ' +
            '(brächten, as for bringen), the er form eisläuft for ihr, and ihr imperatives without ' +
            'the -e- that a stem in -d or -t takes (abfindt, freihaltt for findet ab, haltet frei, ' +
            'like findet, haltet).',
        matches: (d) => (d.verb === 'durcheinanderbringen' && tenseIs(d, 'Konjunktiv II') &&
                         d.where === 'sie' && d.theirs === 'durcheinanderbrachten') ||
            (d.verb === 'eislaufen' && tenseIs(d, 'Präsens') && d.where === 'ihr' && d.theirs === 'eisläuft') ||
            (verbIn(d, ['sich abfinden', 'freihalten']) && tenseIs(d, 'Imperativ ihr') &&
             joined(d.ours).replace(/et$/, 't') === d.theirs),
    },
    {
        title: 'ich forms of recyceln',
        decision: 'the catalogue gives ich recycle, recycle!',
        reason: 'like every -eln verb (ich sammle, ich handle, sammle!) recyceln drops the e of ' +
            '-el before the ending -e; the dictionary keeps it (recycele), which is the rarer ' +
            'form.',
        matches: exactly([
            ['recyceln', 'Präsens', 'ich', 'recycle', 'recycele'],
            ['recyceln', 'Konjunktiv I', 'ich', 'recycle', 'recycele'],
            ['recyceln', 'Konjunktiv I', 'er', 'recycle', 'recycele'],
            ['recyceln', 'Imperativ du', 'du', 'recycle', 'recycele'],
        ]),
    },
    {
        title: 'Faults of the dictionary',
        decision: 'the catalogue keeps its forms.',
        reason: 'the dictionary\'s forms here are not German forms of the verb: Konjunktiv I "sie ' +
            'dürfet" (the ihr ending on the plural), imperative "anwendt" for "wendet an", preterite ' +
            '"verzeihtest" (a weak form of the strong verzeihen), Konjunktiv II "gewönnst, gewönnt" ' +
            '(the -e- of the Konjunktiv II dropped).',
        matches: exactly([
            ['dürfen', 'Konjunktiv I', 'sie', 'dürfen', 'dürfet'], ['anwenden', 'Imperativ ihr', 'ihr', 'wendet an', 'anwendt'],
            ['verzeihen', 'Präteritum', 'du', 'verziehst', 'verzeihtest'], ['verzeihen', 'Präteritum', 'ihr', 'verzieht', 'verzeihtet'],
            ['gewinnen', 'Konjunktiv II', 'du', 'gewönnest', 'gewönnst'], ['gewinnen', 'Konjunktiv II', 'ihr', 'gewönnet', 'gewönnt'],
        ]),
    },
];

module.exports = { decisions, homographs };
