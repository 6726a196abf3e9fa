'use strict';
// The decisions on the forms where the catalogue and the dictionary differ. Each decision
// covers the differences its test accepts; audit.js lists every one of them under it in
// AUDIT.md, and reports any difference that no decision covers.

const tenseIs = (d, name) => d.title.startsWith(name);
const verbIn = (d, verbs) => verbs.includes(d.verb);
const modern = (form) => form.replace(/ß/g, 'ss');
// The letters of a form with its particle put in front, in the new spelling ("abschlosst").
const joined = (form) => modern(form.split(' ').reverse().join(''));

const homographs = [
    {
        verbs: ['hängen', 'abhängen', 'zusammenhängen'],
        reason: 'the catalogue has the strong intransitive verb (es hing, es hing ab "it depended", ' +
            'es hing zusammen); the dictionary has only the weak transitive one (hängte, "to hang ' +
            'something up"), which the catalogue lists as aufhängen.',
    },
    {
        verbs: ['bereiten', 'vorbereiten', 'zubereiten'],
        reason: 'the catalogue has the weak verb "to prepare" (bereitete, bereitet); the ' +
            'dictionary has only the strong bereiten "to break in a horse" (beritt, beritten).',
    },
    {
        verbs: ['bewegen'],
        reason: 'the catalogue has the weak verb "to move" (bewegte, bewegt); the dictionary has ' +
            'only the strong bewegen "to induce" (bewog, bewogen).',
    },
    {
        verbs: ['erschrecken'],
        reason: 'the catalogue has the strong intransitive verb "to be frightened" (erschrak, ist ' +
            'erschrocken); the dictionary mixes it with the weak transitive "to frighten" ' +
            '(erschreckte, erschreckt).',
    },
];

const decisions = [
    {
        title: 'The particle\'s place',
        decision: 'the catalogue keeps the particle where its verb puts it.',
        reason: 'the letters agree and only the place of the particle differs, and the dictionary\'s ' +
            'own past participle shows that the catalogue splits the verb where it belongs: the ' +
            'dictionary leaves some separable particles joined to the verb ("feststelle" for "stelle ' +
            'fest", where its own participle is "festgestellt"), splits compound particles at the ' +
            'wrong place ("ausgebe her" for "gebe heraus") and splits off inseparable prefixes whose ' +
            'participle it gives without ge- ("fiel über" for "überfiel", participle "überfallen").',
        matches: (d) => d.cause === 'particle',
    },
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
        title: 'Konjunktiv II with ü of sterben, verderben, werben and werfen',
        decision: 'the catalogue gives stürbe, verdürbe, würbe, bewürbe, erwürbe, würfe, entwürfe.',
        reason: 'the Konjunktiv II of these verbs is formed with ü; forms with ä (stärbe, wärfe, ' +
            'wärbe) are not standard.',
        matches: (d) => tenseIs(d, 'Konjunktiv II') && modern(d.ours).replace(/ü/g, 'ä') === modern(d.theirs),
    },
    {
        title: 'Konjunktiv II of gedenken',
        decision: 'the catalogue gives gedächte.',
        reason: 'like denken (dächte), gedenken forms its Konjunktiv II with umlaut; the ' +
            'dictionary gives the indicative preterite gedachte.',
        matches: (d) => tenseIs(d, 'Konjunktiv II') && d.verb === 'gedenken',
    },
    {
        title: 'Present of backen',
        decision: 'the catalogue gives du bäckst, er bäckt.',
        reason: 'dictionaries give the forms with umlaut first (du bäckst/backst, er bäckt/backt) ' +
            'and course books teach bäckt; the dictionary gives only backst, backt.',
        matches: (d) => d.verb === 'backen' && tenseIs(d, 'Präsens'),
    },
    {
        title: 'schaffen in the sense "to manage"',
        decision: 'the catalogue gives schaffte, geschafft.',
        reason: 'the catalogue has the weak schaffen "to manage, to get done", which a learner ' +
            'meets first ("du schaffst das"); the dictionary gives the preterite of the strong ' +
            'schaffen "to create" (schuf), which the catalogue lists as erschaffen.',
        matches: (d) => d.verb === 'schaffen' && /^sch(u|ü)f/.test(d.theirs),
    },
    {
        title: 'Present er form of speien',
        decision: 'the catalogue gives er speit.',
        reason: 'the third person singular ends in -t (er schreit, er speit); the dictionary\'s ' +
            '"er speist" repeats the du form.',
        matches: (d) => d.verb === 'speien' && d.where === 'er' && d.theirs === 'speist',
    },
    {
        title: 'Dated strong forms of backen and melken',
        decision: 'the catalogue gives backte, backte (Konjunktiv II), melkte, melkt, melk.',
        reason: 'current usage conjugates backen and melken weakly outside the participle ' +
            '(backte, gebacken; melkte, gemolken); buk, büke, molk, mölke, milkt are dated.',
        matches: (d) => verbIn(d, ['backen', 'melken']),
    },
    {
        title: 'Staub saugen',
        decision: 'the catalogue gives saugte Staub, Staub gesaugt.',
        reason: 'saugen in the sense of vacuuming is weak; the dictionary gives the strong forms ' +
            'of saugen "to suck" (sog, söge).',
        matches: (d) => d.verb === 'Staub saugen',
    },
    {
        title: 'Konjunktiv I plural of tun',
        decision: 'the catalogue gives wir tuen, sie tuen.',
        reason: 'the Konjunktiv I adds -en to the stem tu- (wir tuen, ihr tuet), as the dictionary ' +
            'itself does for ihr; tun is the indicative.',
        matches: (d) => d.verb === 'tun' && tenseIs(d, 'Konjunktiv I'),
    },
    {
        title: 'Konjunktiv I of bügeln',
        decision: 'the catalogue gives du bügelst, ihr bügelt.',
        reason: 'the catalogue forms the Konjunktiv I of every -eln verb alike (du sammelst, du ' +
            'handelst), as the dictionary does for all other -eln verbs checked; for bügeln alone it ' +
            'gives the contracted büglest, büglet.',
        matches: (d) => d.verb === 'bügeln' && tenseIs(d, 'Konjunktiv I'),
    },
    {
        title: 'du form of rutschen',
        decision: 'the catalogue gives du rutschst.',
        reason: 'stems in -sch take the full ending -st in the du form (du wäschst, du rutschst), ' +
            'as the dictionary does for waschen; rutscht is a contraction.',
        matches: (d) => d.verb === 'rutschen',
    },
    {
        title: 'Imperatives with the vowel change and -e after -t',
        decision: 'the catalogue gives birst (bersten), gilt (gelten), übertriff (übertreffen) and ' +
            'schreite (schreiten).',
        reason: 'verbs that change e to i in the du form keep the change and take no -e in the ' +
            'imperative (birst, gilt, übertriff, like lies, nimm, triff); stems in -t take the -e ' +
            '(schreite, like arbeite, reite).',
        matches: (d) => tenseIs(d, 'Imperativ du') &&
            verbIn(d, ['bersten', 'gelten', 'übertreffen', 'schreiten']),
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
        title: 'Faults of the dictionary',
        decision: 'the catalogue keeps its forms.',
        reason: 'the dictionary\'s forms here are not German forms of the verb: Konjunktiv I "sie ' +
            'dürfet" (the ihr ending on the plural), imperative "anwendt" for "wendet an", preterite ' +
            '"verzeihtest" (a weak form of the strong verzeihen), Konjunktiv II "gewönnst, gewönnt" ' +
            '(the -e- of the Konjunktiv II dropped).',
        matches: (d) => (d.verb === 'dürfen' && tenseIs(d, 'Konjunktiv I')) ||
            (d.verb === 'anwenden' && tenseIs(d, 'Imperativ')) ||
            (d.verb === 'verzeihen' && tenseIs(d, 'Präteritum')) ||
            (d.verb === 'gewinnen' && tenseIs(d, 'Konjunktiv II')),
    },
];

module.exports = { decisions, homographs };
