// Draws recipes, SVG files or icons on one contact sheet. Started by scripts/art-preview.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { el, figures, iconNames, rect, svg } from '#art';

const SHEET_WIDTH = 1920;
const LABEL_HEIGHT = 24;
const GAP = 8;

const { values: options, positionals: files } = parseArgs({
    allowPositionals: true,
    options: {
        icons: { type: 'string' },
        list: { type: 'boolean' },
        only: { type: 'string', default: '' },
        cell: { type: 'string' },
        out: { type: 'string', default: join(tmpdir(), `art-preview-${process.pid}.png`) },
    },
});

async function gather() {
    const found = {};
    if (options.icons) {
        const names = iconNames().filter(name => new RegExp(options.icons).test(name));
        Object.assign(found, figures({ size: 140 }, Object.fromEntries(names.map(name => [name, name]))));
    }
    for (const file of files) {
        if (file.endsWith('.svg')) found[basename(file, '.svg')] = readFileSync(file, 'utf8');
        else Object.assign(found, (await import(resolve(file))).default);
    }
    return Object.entries(found).filter(([name]) => new RegExp(options.only).test(name));
}

/** Lays the pictures out in rows, none wider or higher than `cell`. */
function contactSheet(entries, cell) {
    let [x, y, rowHeight] = [GAP, GAP, 0];
    const tiles = entries.map(([name, text]) => {
        const size = ['width', 'height'].map(side => Number(text.match(`<svg[^>]*\\s${side}="([\\d.]+)`)[1]));
        const [width, height] = size.map(side => side * Math.min(1, cell / Math.max(...size)));
        const room = Math.max(width, name.length * 8);
        if (x > GAP && x + room > SHEET_WIDTH) [x, y, rowHeight] = [GAP, y + rowHeight + LABEL_HEIGHT + GAP, 0];
        const href = 'data:image/svg+xml;base64,' + Buffer.from(text).toString('base64');
        const tile = el('image', { x, y, width, height, href }) +
            el('text', { x, y: y + height + 17, fill: '#FFFFFF', fontFamily: 'sans-serif', fontSize: 14 }, name);
        x += room + GAP;
        rowHeight = Math.max(rowHeight, height);
        return tile;
    });
    const height = Math.ceil(y + rowHeight + LABEL_HEIGHT + GAP);
    return svg(SHEET_WIDTH, height, [rect(0, 0, SHEET_WIDTH, height, { fill: '#4A4654' }), tiles]);
}

const entries = await gather();
if (options.list) {
    console.log(entries.map(([name]) => name).join(' '));
} else {
    const cell = Number(options.cell ?? SHEET_WIDTH / Math.min(8, Math.ceil(Math.sqrt(entries.length))) - 2 * GAP);
    execFileSync('rsvg-convert', ['--unlimited', '--output', options.out], { input: contactSheet(entries, cell) });
    console.log(`${entries.length} pictures: ${options.out}`);
}
