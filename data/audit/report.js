// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Writes AUDIT.md: the catalogue checked, the headline figures, the figures per tense, and every
// difference under the decision that covers it.

const fs = require('fs');

const LONG_GROUP = 40; // a decision covering more forms than this lists them by verb

function pct(part, whole) {
    return whole === 0 ? '–' : `${((100 * part) / whole).toFixed(2)} %`;
}

function sum(tallies) {
    const total = {};
    for (const t of tallies) for (const [k, v] of Object.entries(t)) total[k] = (total[k] || 0) + v;
    return total;
}

// A table of forms by verb: its meaning, how many forms, and the first as an example.
function verbTable(out, list) {
    const byVerb = new Map();
    for (const d of list) {
        if (!byVerb.has(d.verb)) byVerb.set(d.verb, []);
        byVerb.get(d.verb).push(d);
    }
    out('| verb | meaning | forms | for example: catalogue | source |');
    out('|---|---|---:|---|---|');
    for (const [verb, forms] of byVerb)
        out(`| ${verb} | ${forms[0].meaning} | ${forms.length} | ${forms[0].title}, ${forms[0].where}: ` +
            `${forms[0].ours} | ${forms[0].theirs} |`);
}

// Why Test Answers rejects a dictionary form that the catalogue does not give, by its verdict.
const REJECTIONS = {
    'old spelling': {
        decision: 'Not accepted.',
        reason: 'The spelling before the 1996/2006 reform ("wußte", "mußt") is no standard spelling today; ' +
            'a learner who types it is told the reformed one.',
    },
    'participle of another reading': {
        decision: 'Not accepted.',
        reason: 'Beside the catalogue\'s participle the dictionary gives that of a verb spelt the same ' +
            'with another meaning or construction: weichen "to yield" gewichen, "to soften" geweicht; ' +
            'wachsen "to grow" gewachsen, "to wax" gewachst; hängen "to hang up" gehängt, "to be ' +
            'hanging" gehangen; löschen, schwellen, quellen, scheren, schleifen, schrecken and schaffen ' +
            'likewise; the separable and the inseparable reading of durch-, über-, um- and unter- ' +
            '(durchgefahren, durchfahren); worden, the participle of the passive auxiliary. The ' +
            'catalogue\'s meaning names the verb it conjugates, and the other participle is wrong for ' +
            'it. Also entwandt (entwenden is weak today), gesogen for Staub saugen (see the decision ' +
            'on it below) and verzeiht, a fault of the dictionary.',
    },
    'optional -e': { decision: 'Accepted: none may be left here.', reason: 'Both du imperatives are standard.' },
    'second form': { decision: 'Accepted: none may be left here.', reason: 'The source list records both forms as standard.' },
};

function writeAcceptance(out, { accepted, rejected, ACCEPTANCE, decisions, titles, byVerbTable }) {
    const of = (title) => accepted.get(title) || Object.fromEntries(['checked', ...ACCEPTANCE].map((v) => [v, 0]));
    const total = sum(titles.map(of));
    out('## What Test Answers accepts');
    out();
    out('The drill\'s Test Answers leaves a box white when it holds the catalogue\'s form or one of the ' +
        'other standard forms that the box\'s label gives (see docs/data-format.md). Each compared ' +
        'dictionary form above is counted here once: **identical** to the catalogue\'s form; the ' +
        '**other form** of a box, which Test Answers accepts as well; the same words with the ' +
        'particle in its own box (**particle\'s place**, which the learner types that way); or ' +
        '**rejected**. A participle counts as accepted when each of the dictionary\'s participles is.');
    out();
    out(`Of ${total.checked} dictionary forms Test Answers accepts ${total.identical + total['other form'] + total['particle\'s place']} ` +
        `(${pct(total.identical + total['other form'] + total['particle\'s place'], total.checked)}): identical ${total.identical}, ` +
        `other form ${total['other form']}, particle's place ${total['particle\'s place']}; it rejects ${total.rejected} ` +
        `(${pct(total.rejected, total.checked)}).`);
    out();
    out('| tense | compared | identical | other form | particle\'s place | accepted | rejected |');
    out('|---|---:|---:|---:|---:|---:|---:|');
    for (const title of titles) {
        const t = of(title);
        const yes = t.identical + t['other form'] + t['particle\'s place'];
        out(`| ${title} | ${t.checked} | ${t.identical} | ${t['other form']} | ${t['particle\'s place']} | ` +
            `${yes} (${pct(yes, t.checked)}) | ${t.rejected} |`);
    }
    out();
    out('### What it still rejects, and why');
    out();
    const byVerdict = (verdict) => rejected.filter((r) => r.verdict === verdict);
    for (const [verdict, { decision, reason }] of Object.entries(REJECTIONS)) {
        const list = byVerdict(verdict);
        out(`- **${verdict}**: ${list.length} forms. Decision: ${decision} Reason: ${reason}`);
    }
    const others = byVerdict('participle of another reading');
    if (others.length > 0) {
        out();
        out('| verb | meaning | catalogue | rejected |');
        out('|---|---|---|---|');
        for (const r of others) out(`| ${r.verb} | ${r.meaning} | ${r.ours} | ${r.rejectedForm} |`);
        out();
    }
    const differing = byVerdict('difference');
    out(`- **real differences**: ${differing.length} forms, each under the decision listed in ` +
        '"Every difference" below, where its reason stands:');
    out();
    const counts = new Map();
    for (const d of differing) {
        const rule = decisions.find((r) => r.matches(d));
        const title = rule ? rule.title : 'Not yet explained';
        counts.set(title, (counts.get(title) || 0) + 1);
    }
    out('| decision | forms rejected |');
    out('|---|---:|');
    for (const [title, n] of counts) out(`| ${title} | ${n} |`);
    out();
    const oldSpelling = byVerdict('old spelling');
    if (oldSpelling.length > 0) {
        out('The forms in the spelling before the reform, by verb:');
        out();
        byVerbTable(oldSpelling);
        out();
    }
    for (const verdict of ['optional -e', 'second form']) {
        if (byVerdict(verdict).length === 0) continue;
        out(`Rejected although standard (${verdict}), a fault of the catalogue:`);
        out();
        byVerbTable(byVerdict(verdict));
        out();
    }
}

function writeReport(path, records, audit) {
    const { tally, byKind, differences, placed, missing, notInUse, unrecorded, decisions, homographs, UNCHECKED, SIMPLE, COMPOUND, VARIANTS, handChecked, coverage, accepted, rejected, ACCEPTANCE } = audit;
    const lines = [];
    const out = (text = '') => lines.push(text);
    const byVerbTable = (list) => verbTable(out, list);
    const empty = Object.fromEntries(['checked', 'identical', ...VARIANTS, 'difference'].map((v) => [v, 0]));
    const simpleTitles = [...SIMPLE.map((s) => s.title), 'Partizip II (past participle)',
                          'Imperativ du (imperative, du)', 'Imperativ ihr (imperative, ihr)'];
    const compoundTitles = COMPOUND.map((c) => c.title);
    const of = (title) => tally.get(title) || empty;
    const variants = (t) => VARIANTS.reduce((n, v) => n + (t[v] || 0), 0);

    out(fs.readFileSync(`${__dirname}/AUDIT.head.md`, 'utf8').trimEnd());
    out();
    out('## The catalogue checked');
    out();
    const verbsOfKind = {};
    const byType = {};
    for (const r of records) {
        verbsOfKind[r.kind] = (verbsOfKind[r.kind] || 0) + 1;
        byType[r.type] = (byType[r.type] || 0) + 1;
    }
    out(`${records.length} verbs: ${verbsOfKind.n || 0} plain (nons), ${verbsOfKind.s || 0} separable (sepa), ` +
        `${verbsOfKind.r || 0} reflexive (refl), ${verbsOfKind.d || 0} two-word (duo); ` +
        `${byType.w || 0} weak, ${byType.s || 0} strong, ${byType.m || 0} mixed, ` +
        `${byType.i || 0} irregular, ${byType.d || 0} modal.`);
    out();
    out(`${missing.length} verbs are not in the dictionary and could not be checked: ` +
        `${missing.join(', ') || 'none'}.`);
    out();
    if (notInUse.forms > 0) {
        out(`${notInUse.verbs.size} verbs are used in some persons only and leave the others empty ` +
            `(${[...notInUse.verbs].join(', ')}); the dictionary's ${notInUse.forms} forms of the ` +
            'persons not in use are not compared.');
        out();
    }
    out('Verbs whose spelling the dictionary lists only for a different verb (a homograph) cannot be');
    out('checked against it and are left out of the figures:');
    out();
    for (const h of homographs) out(`- ${h.verbs.join(', ')}: ${h.reason}`);
    out();

    const simple = sum(simpleTitles.map(of));
    const compound = sum(compoundTitles.map(of));
    const figures = (t) => `${t.checked} forms compared; identical ${t.identical} (${pct(t.identical, t.checked)}); ` +
        'accepted variants: ' + VARIANTS.map((v) => `${v} ${t[v]}`).join(', ') +
        `; identical plus variants ${t.identical + variants(t)} (${pct(t.identical + variants(t), t.checked)}); ` +
        `real differences ${t.difference} (${pct(t.difference, t.checked)}), each listed below with its decision.`;
    out('## Headline');
    out();
    out(`**Simple tenses, past participles and imperatives**: ${figures(simple)} These are the forms the ` +
        'dictionary gives itself, each compared on its own.');
    out();
    out(`**Compound tenses**, on their own: ${figures(compound)} A compound form repeats an auxiliary and ` +
        'the participle or infinitive compared above, and the dictionary records the auxiliary of few ' +
        'verbs, so that for most verbs a form with haben and one with sein both count as identical: ' +
        'these figures check the auxiliary\'s forms and the word order, not the choice of auxiliary, ' +
        'which the hand-checked list below checks.');
    out();
    const c = coverage;
    out(`**Coverage**: the catalogue has ${c.forms} person forms (the ich, du, er/sie/es, wir, ihr and sie ` +
        'forms of the 14 tenses, one past participle per verb and the du and ihr imperatives; the ' +
        'formal Sie repeats sie and the persons a verb is not used in are empty, so neither is ' +
        `counted). ${c.compared} of them (${pct(c.compared, c.forms)}) were compared. Not compared: ` +
        `${c.notInDictionary} forms (${pct(c.notInDictionary, c.forms)}) of the ${missing.length} verbs the ` +
        `dictionary lacks (listed above); ${c.homograph} forms of the homographs (above); ` +
        `${c.uncheckedTenses} forms (${pct(c.uncheckedTenses, c.forms)}) of the three tenses the source ` +
        `does not build (${UNCHECKED.join(', ')}); and ${c.otherwise} forms for which the dictionary ` +
        'gives no form in that slot, almost all of them du and ihr imperatives, which it lacks for ' +
        'many verbs.');
    out();
    out('The dictionary leaves the particle of many separable verbs joined to the verb, so the share of ' +
        'forms counted as the particle\'s place depends on the mix of verbs. Per kind of verb:');
    out();
    out('| kind | forms | identical | identical + variants | real differences |');
    out('|---|---:|---:|---:|---:|');
    const kindNames = { n: 'plain (nons)', s: 'separable (sepa)', r: 'reflexive (refl)', d: 'two-word (duo)' };
    for (const [kind, name] of Object.entries(kindNames)) {
        const t = byKind.get(kind) || empty;
        out(`| ${name} | ${t.checked} | ${pct(t.identical, t.checked)} | ` +
            `${pct(t.identical + variants(t), t.checked)} | ${t.difference} |`);
    }
    out();
    out('## Figures per tense');
    out();
    out(`| tense | checked | identical | ${VARIANTS.join(' | ')} | real differences | identical | identical + variants |`);
    out(`|---|${'---:|'.repeat(VARIANTS.length + 5)}`);
    for (const title of [...simpleTitles, ...compoundTitles]) {
        const t = of(title);
        out(`| ${title} | ${t.checked} | ${t.identical} | ${VARIANTS.map((v) => t[v]).join(' | ')} | ` +
            `${t.difference} | ${pct(t.identical, t.checked)} | ${pct(t.identical + variants(t), t.checked)} |`);
    }
    for (const title of UNCHECKED) out(`| ${title} | 0 | ${'– | '.repeat(VARIANTS.length + 3)}not in the source | |`);
    out();
    writeAcceptance(out, { accepted, rejected, ACCEPTANCE, decisions, titles: [...simpleTitles, ...compoundTitles], byVerbTable });

    const meaningOf = new Map(records.map((r) => [r.listed, r.meaning]));
    out('## What the source does not record');
    out();
    out('The package records sein only for the verbs that always take it, and the reflexive case of ' +
        'a few verbs. The compound forms of the verbs below, with sein or with a dative pronoun, are ' +
        'compared apart from that choice, which the source neither confirms nor contradicts; the ' +
        'hand-checked lists of the next section check it.');
    out();
    for (const [name, verbs] of [['sein', unrecorded.auxiliary], ['dative pronoun', unrecorded.pronounCase]]) {
        out(`- **${name}** (${verbs.size} verbs): ` +
            [...verbs].map((verb) => `${verb} "${meaningOf.get(verb)}"`).join(', ') + '.');
    }
    out();
    out('## Auxiliary and reflexive case, against the hand-checked lists');
    out();
    out('The dictionary is silent on the auxiliary of most verbs and on the case of most reflexive ' +
        'pronouns, so the audit compares them with two lists kept by hand apart from the verb list: ' +
        '`data/audit/sein-verbs.txt`, the verbs that take sein, and `data/audit/dative-reflexives.txt`, ' +
        'the reflexive verbs with a dative pronoun. They were drawn up for the third edition from ' +
        'the verbs of the list, each checked by hand in the sense its meaning names, so they are ' +
        'a second reading, not an independent source: they catch a later change to the verb list ' +
        'that nobody checked. Any verb that the catalogue conjugates otherwise, or that a list ' +
        'names and the catalogue lacks, fails the audit.');
    out();
    out(`- Auxiliary (the er form of the perfect): ${handChecked.auxiliary} verbs compared, ` +
        `${handChecked.sein} with sein; disagreements: ${handChecked.faults.filter((f) => f.includes('sein verbs') || f.includes('auxiliary')).length}.`);
    out(`- Reflexive case (the ich pronoun of the present): ${handChecked.pronounCase} reflexive verbs compared, ` +
        `${handChecked.dative} with a dative pronoun; disagreements: ${handChecked.faults.filter((f) => f.includes('pronoun')).length}. ` +
        `${handChecked.caseNotShown.length} reflexive verbs are used without ich and show only "sich", ` +
        `which is the same in both cases: ${handChecked.caseNotShown.join(', ')}.`);
    for (const fault of handChecked.faults) out(`- Disagreement: ${fault}`);
    out();
    out('## The particle\'s place');
    out();
    out(`The ${placed.length} forms counted as the particle's place, by verb: the catalogue's form ` +
        'and the dictionary\'s have the same letters, the particle stands elsewhere, and the ' +
        'dictionary\'s own participle shows that the catalogue splits the verb where it belongs ' +
        '("festgestellt": stelle fest) or keeps an inseparable prefix on it ("überfallen": ' +
        'überfiel).');
    out();
    byVerbTable(placed);
    out();
    out('## Every difference, with the decision and its reason');
    out();
    const groups = new Map();
    const unexplained = [];
    for (const d of differences) {
        const decision = decisions.find((rule) => rule.matches(d));
        if (!decision) {
            unexplained.push(d);
            continue;
        }
        if (!groups.has(decision)) groups.set(decision, []);
        groups.get(decision).push(d);
    }
    for (const decision of decisions) {
        const list = groups.get(decision);
        if (!list) continue;
        out(`### ${decision.title} (${list.length})`);
        out();
        out(`Decision: ${decision.decision}`);
        out();
        out(`Reason: ${decision.reason}`);
        out();
        if (list.length > LONG_GROUP) {
            byVerbTable(list);
        } else {
            out('| verb | tense | person | catalogue | source |');
            out('|---|---|---|---|---|');
            for (const d of list) out(`| ${d.verb} | ${d.title} | ${d.where} | ${d.ours} | ${d.theirs} |`);
        }
        out();
    }
    if (unexplained.length > 0) {
        out('### Not yet explained');
        out();
        out('| verb | tense | person | catalogue | source |');
        out('|---|---|---|---|---|');
        for (const d of unexplained) out(`| ${d.verb} | ${d.title} | ${d.where} | ${d.ours} | ${d.theirs} |`);
        out();
    }
    fs.writeFileSync(path, lines.join('\n') + '\n');
    return unexplained;
}

module.exports = { writeReport };
