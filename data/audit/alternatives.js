// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Reads the source list for the standard alternatives it records.

const fs = require('fs');

// The standard alternatives that the source list records ("sandte/sendete", "hülfe/hälfe"):
// the catalogue shows the first; a dictionary form that is one of the others is counted apart.
function readAlternatives(path) {
    const entries = new Map();
    const partsByCore = new Map();
    for (const line of fs.readFileSync(path, 'utf8').split('\n')) {
        if (line.startsWith('#') || line.trim() === '') continue;
        const fields = line.split('|').map((f) => f.trim());
        let rest = fields[0];
        const reflexive = rest.startsWith('sich ');
        if (reflexive) rest = rest.slice(5);
        const word = rest.includes(' ') ? rest.slice(0, rest.lastIndexOf(' ')) : '';
        rest = rest.slice(rest.lastIndexOf(' ') + 1);
        const particle = rest.includes('+') ? rest.slice(0, rest.lastIndexOf('+')).replace(/\+/g, '') : '';
        rest = rest.slice(rest.lastIndexOf('+') + 1);
        const prefix = rest.includes('~') ? rest.slice(0, rest.lastIndexOf('~')).replace(/~/g, '') : '';
        const base = rest.slice(rest.lastIndexOf('~') + 1);
        const listed = (reflexive ? 'sich ' : '') + (word ? `${word} ` : '') + particle + prefix + base;
        const partsText = fields[5] || '';
        const items = partsText && partsText !== 'weak'
            ? partsText.split(',').map((item) => item.split('/').map((f) => f.trim())) : null;
        entries.set(listed, { prefix, base, core: prefix + base, weak: partsText === 'weak', items });
        if (items) partsByCore.set(prefix + base, items);
    }
    const resolve = (entry) => {
        if (!entry || entry.weak) return null;
        if (entry.items) return entry.items;
        if (partsByCore.has(entry.core)) return partsByCore.get(entry.core);
        if (entry.prefix && partsByCore.has(entry.base))
            return partsByCore.get(entry.base).map((choices) => choices.map((f) => entry.prefix + f));
        return null;
    };
    return (listed) => {
        const items = resolve(entries.get(listed));
        return { preterite: items ? items[1].slice(1) : [], subjunctive2: items && items[3] ? items[3].slice(1) : [] };
    };
}

module.exports = { readAlternatives };
