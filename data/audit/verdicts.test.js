// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// How the audit counts a form against the dictionary's: each accepted variant, and the near
// misses that must stay real differences.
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
const dict = Object.fromEntries([feststellen, herausgeben, überfallen, heißen, wissen, lernen,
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
    ['compound particle split elsewhere', 'gebe heraus', 'ausgebe her', 'PRÄ S1', herausgeben, 'particle\'s place'],
    ['inseparable prefix the dictionary splits off', 'überfiel', 'fiel über', 'PRT S1', überfallen, 'particle\'s place'],
    ['an inseparable verb wrongly split', 'setze über', 'übersetze', 'PRÄ S1', übersetzen, 'difference'],
    ['a separable verb wrongly joined', 'übersetze', 'setze über', 'PRÄ S1', übersetzenFerry, 'difference'],
    ['particle in place, other letters', 'stelle fest', 'feststellte', 'PRÄ S1', feststellen, 'difference'],
];

for (const [what, ours, theirs, slot, e, expected] of cases)
    assert.strictEqual(classify(ours, theirs, slot, e), expected, `${what}: "${ours}" against "${theirs}"`);
console.log(`${cases.length} cases hold`);
