// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// How the audit counts a form against the dictionary's: each accepted variant, and the near
// misses that must stay real differences; and how it compares the auxiliary and the reflexive
// case with the hand-checked lists.
//
//   node verdicts.test.js

const assert = require('assert');
const { makeVerdicts } = require('./verdicts');

const entry = (INF, ...PA2) => ({ INF, PA2 });
const feststellen = entry('feststellen', 'festgestellt');
const herausgeben = entry('herausgeben', 'herausgegeben');
const übersetzen = entry('übersetzen', 'übersetzt'); // to translate: inseparable
const übersetzenFerry = entry('übersetzen', 'übergesetzt'); // to ferry across: separable
const überfallen = entry('überfallen', 'überfallen');
const heißen = entry('heißen', 'geheißen');
const wissen = entry('wissen', 'gewusst');
const lernen = entry('lernen', 'gelernt');
const anrufen = entry('anrufen', 'angerufen');
const dict = Object.fromEntries([feststellen, herausgeben, überfallen, heißen, wissen, lernen, anrufen,
    entry('stellen', 'gestellt'), entry('geben', 'gegeben')].map((e) => [e.INF, e]));
// The word list in the reformed spelling: "wusste" and "musst" are in it, "hiess" is not.
const words = new Set(['wusste', 'musst', 'lern', 'lerne', 'hieß', 'stelle', 'fest']);
const { classify } = makeVerdicts(dict, words);

const cases = [
    // [what, catalogue, dictionary, slot, entry, verdict]
    ['same letters', 'lernt', 'lernt', 'PRÄ S3', lernen, 'identical'],
    ['ss for the old ß, in the word list', 'wusste', 'wußte', 'PRT S1', wissen, 'old spelling'],
    ['ss for a right ß is no variant', 'hiess', 'hieß', 'PRT S1', heißen, 'difference'],
    ['the optional -e of a du imperative', 'lern', 'lerne', 'IMP S', lernen, 'optional -e'],
    ['a missing -e elsewhere is no variant', 'lern', 'lerne', 'PRÄ S1', lernen, 'difference'],
    ['separable particle the dictionary leaves joined', 'stelle fest', 'feststelle', 'PRÄ S1', feststellen, 'particle\'s place'],
    ['joined particle with the optional -e', 'stell fest', 'feststelle', 'IMP S', feststellen, 'particle\'s place'],
    // An -e dropped anywhere but in the du imperative is a fault, whatever the particle's place.
    ['a dropped -e in the ich present', 'stell fest', 'feststelle', 'PRÄ S1', feststellen, 'difference'],
    ['a dropped -e in the Konjunktiv I', 'stell fest', 'feststelle', 'KJ1 S1', feststellen, 'difference'],
    ['a dropped -e in the er Konjunktiv I', 'stell fest', 'feststelle', 'KJ1 S3', feststellen, 'difference'],
    ['a dropped -e, another verb', 'ruf an', 'anrufe', 'PRÄ S1', anrufen, 'difference'],
    ['the same form in its place', 'rufe an', 'anrufe', 'PRÄ S1', anrufen, 'particle\'s place'],
    ['compound particle split elsewhere', 'gebe heraus', 'ausgebe her', 'PRÄ S1', herausgeben, 'particle\'s place'],
    ['inseparable prefix the dictionary splits off', 'überfiel', 'fiel über', 'PRT S1', überfallen, 'particle\'s place'],
    ['an inseparable verb wrongly split', 'setze über', 'übersetze', 'PRÄ S1', übersetzen, 'difference'],
    ['a separable verb wrongly joined', 'übersetze', 'setze über', 'PRÄ S1', übersetzenFerry, 'difference'],
    ['particle in place, other letters', 'stelle fest', 'feststellte', 'PRÄ S1', feststellen, 'difference'],
];

for (const [what, ours, theirs, slot, e, expected] of cases)
    assert.strictEqual(classify(ours, theirs, slot, e), expected, `${what}: "${ours}" against "${theirs}"`);

// A record as the audit reads it, with only the boxes the hand-checked lists are compared with:
// the er auxiliary of the perfect and the ich pronoun of the present.
const { box } = require('./records');
const { checkAuxiliaryAndCase } = require('./handchecked');
const record = (listed, kind, auxiliary, pronoun = '') => {
    const sheets = Array.from({ length: 15 }, () => ({}));
    sheets[3][box(1, 4, false)] = auxiliary;
    sheets[0][box(3, 1, false)] = pronoun;
    return { listed, kind, sheets };
};
const sein = new Set(['gehen', 'ausziehen']);
const dative = new Set(['sich merken']);
const agreeing = [record('gehen', 'n', 'ist'), record('lernen', 'n', 'hat'), record('ausziehen', 's', 'ist'),
    record('sich ausziehen', 'r', 'hat', 'mich'), record('sich merken', 'r', 'hat', 'mir'),
    record('sich lohnen', 'r', 'hat')];
const lists = [
    // [what, records, number of faults]
    ['catalogue and lists agree', agreeing, 0],
    ['haben where the list says sein', [...agreeing.slice(1), record('gehen', 'n', 'hat')], 1],
    ['sein where the list says haben', [...agreeing, record('lachen', 'n', 'ist')], 1],
    ['accusative where the list says dative', [...agreeing.slice(0, 4), record('sich merken', 'r', 'hat', 'mich'), agreeing[5]], 1],
    ['dative where the list says accusative', [...agreeing, record('sich setzen', 'r', 'hat', 'mir')], 1],
    ['a listed verb the catalogue lacks', agreeing.slice(1), 1],
];
for (const [what, records, faults] of lists)
    assert.strictEqual(checkAuxiliaryAndCase(records, sein, dative).faults.length, faults, what);
assert.deepStrictEqual(checkAuxiliaryAndCase(agreeing, sein, dative).caseNotShown, ['sich lohnen']);
console.log(`${cases.length} verdicts and ${lists.length} list comparisons hold`);
