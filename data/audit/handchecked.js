// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The catalogue's auxiliaries and reflexive cases against the lists kept by hand in
// sein-verbs.txt and dative-reflexives.txt.

const fs = require('fs');
const { box } = require('./records');

// The verbs of a hand-kept list (data/audit/*.txt): one a line, "#" starts a comment.
function readList(path) {
    return new Set(fs.readFileSync(path, 'utf8').split('\n').map((line) => line.trim())
        .filter((line) => line !== '' && !line.startsWith('#')));
}

// The catalogue's auxiliary and reflexive case against the hand-checked lists, which the
// dictionary does not give: the er row of the perfect (ist / hat) and the ich pronoun of the
// present (mich / mir). A verb used without ich shows no case. Every disagreement, and every
// verb of a list that the catalogue lacks, is a fault.
function checkAuxiliaryAndCase(records, seinVerbs, dativeVerbs) {
    const result = { auxiliary: 0, sein: 0, pronounCase: 0, dative: 0, caseNotShown: [], faults: [] };
    const listed = new Set(records.map((r) => r.listed));
    for (const record of records) {
        const auxiliary = record.sheets[3][box(1, 4, false)];
        const takesSein = auxiliary === 'ist';
        if (auxiliary !== 'ist' && auxiliary !== 'hat')
            result.faults.push(`${record.listed}: perfect auxiliary "${auxiliary}"`);
        result.auxiliary += 1;
        if (takesSein) result.sein += 1;
        if (takesSein !== seinVerbs.has(record.listed))
            result.faults.push(`${record.listed}: the catalogue takes ${takesSein ? 'sein' : 'haben'}, ` +
                `the list of sein verbs ${seinVerbs.has(record.listed) ? 'sein' : 'haben'}`);
        if (record.kind !== 'r') continue;
        const pronoun = record.sheets[0][box(3, 1, false)];
        if (pronoun === '') {
            result.caseNotShown.push(record.listed);
            continue;
        }
        const dative = pronoun === 'mir';
        result.pronounCase += 1;
        if (dative) result.dative += 1;
        if (dative !== dativeVerbs.has(record.listed))
            result.faults.push(`${record.listed}: the catalogue's pronoun is ${pronoun}, the list of ` +
                `dative reflexives says ${dativeVerbs.has(record.listed) ? 'mir' : 'mich'}`);
    }
    for (const verb of [...seinVerbs, ...dativeVerbs])
        if (!listed.has(verb)) result.faults.push(`${verb}: in a hand-checked list, not in the catalogue`);
    return result;
}

module.exports = { readList, checkAuxiliaryAndCase };
