// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Reads the verb data file as the programs read it: records of 395 lines, 30-character labels,
// the kind code on the first line and the type code on the second, and each tense's block of
// header lines and sheet boxes.

const fs = require('fs');

const RECORD_LINES = 395;
const LABEL_WIDTH = 30;
const SHAPES = 'SSCCCFSSCCCCFFI';
// The sheet columns each kind fills in a simple, compound and future perfect tense.
const COLUMNS = {
    r: { S: [2, 3, 4], C: [1, 2, 3], F: [1, 2, 3, 4] },
    s: { S: [2, 4], C: [1, 3], F: [1, 3, 4] },
    n: { S: [2], C: [1, 3], F: [1, 3, 4] },
    d: { S: [2, 4], C: [1, 2, 3], F: [1, 2, 3, 4] },
};
// Sheet rows of the six persons: row 1 to 4 and the half (ich du Sie er | wir ihr Sie sie).
const PERSONS = [
    { number: 'S', person: '1', name: 'ich', row: 1, right: false },
    { number: 'S', person: '2', name: 'du', row: 2, right: false },
    { number: 'S', person: '3', name: 'er', row: 4, right: false },
    { number: 'P', person: '1', name: 'wir', row: 1, right: true },
    { number: 'P', person: '2', name: 'ihr', row: 2, right: true },
    { number: 'P', person: '3', name: 'sie', row: 4, right: true },
];
const SIMPLE = [
    { tense: 0, tag: 'PRÄ', title: 'Präsens (present)' },
    { tense: 1, tag: 'PRT', title: 'Präteritum (past)' },
    { tense: 6, tag: 'KJ1', title: 'Konjunktiv I (present subjunctive I)' },
    { tense: 7, tag: 'KJ2', title: 'Konjunktiv II (present subjunctive II)' },
];
const COMPOUND = [
    { tense: 2, name: 'FUTUR1', title: 'Futur I (future)' },
    { tense: 3, name: 'PERFEKT', title: 'Perfekt (present perfect)' },
    { tense: 4, name: 'PLUSQUAMPERFEKT', title: 'Plusquamperfekt (past perfect)' },
    { tense: 5, name: 'FUTUR2', title: 'Futur II (future perfect)' },
    { tense: 8, name: 'KONJUNKTIV1_PERFEKT', title: 'Konjunktiv I Perfekt (past subjunctive I)' },
    { tense: 10, name: 'KONJUNKTIV1_FUTUR1', title: 'Konjunktiv I Futur I (future subjunctive I)' },
    { tense: 11, name: 'KONJUNKTIV2_FUTUR1', title: 'Konjunktiv II Futur I (future subjunctive II)' },
];
const UNCHECKED = [
    'Konjunktiv II Plusquamperfekt (past subjunctive II)',
    'Konjunktiv I Futur II (future perfect subjunctive I)',
    'Konjunktiv II Futur II (future perfect subjunctive II)',
];

function box(column, row, right) {
    return (right ? 16 : 0) + 4 * (column - 1) + row;
}

function blocksOf(kind) {
    const blocks = [];
    let line = 1;
    for (const shape of SHAPES) {
        let boxes;
        if (shape === 'I') {
            boxes = kind === 'n' ? [33, 34, 35] : [33, 34, 35, 36];
        } else {
            boxes = [];
            for (const right of [false, true])
                for (const column of COLUMNS[kind][shape])
                    for (let row = 1; row <= 4; ++row) boxes.push(box(column, row, right));
        }
        blocks.push({ start: line, boxes });
        line += 2 + boxes.length;
    }
    return blocks;
}

// The other standard forms a form line's label gives behind the mark ¦ (byte A6), which opens
// the list at the label's first character or after a blank, as the drill reads them.
function labelAlternatives(line) {
    const label = line.slice(0, LABEL_WIDTH);
    let start = -1;
    for (let i = 0; i < label.length && start < 0; ++i)
        if (label[i] === '\xa6' && (i === 0 || label[i - 1] === ' ')) start = i;
    if (start < 0) return [];
    return label.slice(start + 1).split('\xa6').map((form) => form.replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, ''))
        .filter((form) => form !== '');
}

function readRecords(path) {
    const lines = fs.readFileSync(path).toString('latin1').split('\r\n');
    if (lines[lines.length - 1] === '') lines.pop();
    const records = [];
    for (let start = 0; start + RECORD_LINES <= lines.length; start += RECORD_LINES) {
        const record = lines.slice(start, start + RECORD_LINES);
        const kind = record[0][0];
        const value = (line) => record[line].slice(LABEL_WIDTH);
        const blocks = blocksOf(kind);
        const sheets = blocks.map((block) => {
            const sheet = {};
            block.boxes.forEach((b, i) => {
                sheet[b] = value(block.start + 2 + i).trim();
            });
            return sheet;
        });
        const others = blocks.map((block) => {
            const sheet = {};
            block.boxes.forEach((b, i) => {
                sheet[b] = labelAlternatives(record[block.start + 2 + i]);
            });
            return sheet;
        });
        // A verb whose ich form of the present is empty is used in some persons only (es regnet).
        const impersonal = sheets[0][box(2, 1, false)] === '';
        records.push({ kind, listed: value(0), type: record[1][0], meaning: value(blocks[0].start + 1).trim(),
                       impersonal, sheets, others });
    }
    return records;
}

module.exports = { readRecords, labelAlternatives, box, PERSONS, SIMPLE, COMPOUND, UNCHECKED };
