// The choice events that are told in pages of options.
import { circle, ellipse, inked, path, pictures, place, stroked, sun } from '#art';
import { column } from '../stages/scenery.mjs';
import { ferryman, oldMaker, pusher, seatedAngel, sphinx } from './figures.mjs';
import { besideOptions, fighter, flame, float, light, prop, robed, rock, row, water } from './tableau.mjs';

const FAR_NORTH = ['#6E9CA0', '#3C6474', '#1E3848'];
const FAR_JUDGMENT = ['#8E3020', '#561A18', '#2C0E12'];
/** Clumps of leaves around an ellipse at (x, y), inked as one crown, then lit from the upper left. */
const foliage = (x, y, rx, ry, greens) => {
    const clumps = (count, spread, lift) => Array.from({ length: count }, (_, i) => {
        const angle = (i / count) * Math.PI * 2 + spread;
        return [x + Math.cos(angle) * rx * spread - lift, y + Math.sin(angle) * ry * spread - lift];
    });
    const outer = [...clumps(11, 0.78, 0), [x, y], [x - rx * 0.3, y], [x + rx * 0.3, y]];
    const balls = (points, radius, style) => points.map(([cx, cy], i) => circle(cx, cy, radius * (0.86 + (i % 3) * 0.1), style));
    return [
        balls(outer, ry * 0.62, { fill: '#120E16', stroke: '#120E16', strokeWidth: 14 }),
        balls(outer, ry * 0.62, { fill: greens[2] }),
        balls(clumps(8, 0.5, ry * 0.16), ry * 0.5, { fill: greens[1] }),
        balls(clumps(6, 0.32, ry * 0.3), ry * 0.3, { fill: greens[0], opacity: 0.6 }),
        balls(clumps(11, 0.78, 0), ry * 0.62, { fill: 'none', stroke: '#120E16', strokeWidth: 3, strokeOpacity: 0.3, strokeDasharray: '60 400' }),
    ];
};
const columns = (...places) =>
    places.map((x, i) => column({ x, y: -70, height: i % 2 ? 330 : 520, color: '#8A4450', lit: '#F2C078', broken: i % 2 }));

export default pictures({
    choice_well: {
        realm: 'north', color: '#7FE8FF',
        back: [prop('pine-tree', -230, -70, 480, FAR_NORTH), prop('pine-tree', 330, -110, 560, FAR_NORTH)],
        front: [prop('well', 40, 10, 430, 'stone'), light(40, -150, 130, '#7FE8FF'), rock(330, -90, 130, 110),
            prop('wizard-face', 330, -86, 180, 'bone'), float('eyeball', 40, -520, 130, 'energy', { halo: '#7FE8FF' })],
    },
    choice_barrow: {
        realm: 'north', color: '#FFD488',
        back: [prop('rune-stone', -250, -90, 220, FAR_NORTH), prop('rune-stone', 420, -80, 260, FAR_NORTH)],
        front: [path('M-300 0Q-220-440 80-450Q380-440 460 0Z', inked(['#B9D6D6', '#3C6474', '#14243A'], 5)),
            path('M-10 0V-250H170V0Z', inked('holy')), light(80, -110, 220, '#FFD488'),
            float('crowned-skull', 80, -150, 130, 'panel'), rock(-40, -260, 70, 265), rock(200, -260, 70, 265),
            rock(80, -320, 330, 70), prop('coins-pile', 110, 50, 130, 'gold'), prop('two-coins', -60, 60, 60, 'gold')],
    },
    choice_smiths: {
        realm: 'north', color: '#FF9A40',
        back: prop('viking-longhouse', 120, -80, 520, FAR_NORTH),
        front: [flame(90, -130, 240), prop('anvil-impact', 90, 20, 260, 'iron'),
            fighter('dwarf_thief', -150, 0, 0.85, true), fighter('dwarf_thief', 340, 30, 1)],
    },
    choice_apples: {
        realm: 'north', color: '#F4E090',
        front: [path('M20 14Q70 0 78-60Q86-180 60-300L20-380L80-330L104-420L130-330L200-390L150-290Q130-180 140-60Q146 0 210 14Z',
            inked(['#8A5A3A', '#5A3A24', '#2A1A10'], 5)),
        path('M96-20Q104-120 88-250M122-24Q114-110 128-230M106-150Q112-190 104-240', stroked('#1E120C', 5, 0.6)), foliage(110, -440, 300, 190, ['#B4E088', '#5C9E5E', '#2E6248']),
            [[-60, -400], [120, -520], [280, -380], [90, -330], [-10, -260]].map(([x, y]) => float('shiny-apple', x, y, 84, 'gold', { halo: '#FFE89A' })),
            prop('squirrel', 330, 30, 170, 'bronze', { flip: true }), prop('shiny-apple', -90, 50, 56, 'attack')],
    },
    choice_wolf: {
        realm: 'north', color: '#C4E0EC',
        back: sun({ x: 90, y: -440, radius: 170, color: '#EEF4DC' }),
        front: [prop('rune-stone', 330, -10, 420, 'stone'), fighter('frost_wolf', 50, 30, 1.25),
            path('M-50-170Q120-20 250-170Q340-130 430-190M250-140Q340-100 440-150', stroked('#FFE89A', 6))],
    },
    choice_sphinx: {
        realm: 'greece', color: '#FFD488',
        back: [sun({ x: 120, y: -470, radius: 190, color: '#FFF0C4' }), columns(-260, 470)],
        front: [rock(120, -110, 480, 130), sphinx(150, -110, 460, ['#FFF0C8', '#D8A868', '#7A4E2C']),
            prop('broken-skull', -150, 60, 76, 'bone'), prop('ribcage', 360, 80, 90, 'bone', { rotate: 70 })],
    },
    choice_ferry: {
        realm: 'dusk', color: '#8CE8C8', floor: water(-130, '#5C8C88', '#10202C'),
        back: row(4, 20, 190, (x, i) => robed(x - 80, -70, 190 + (i % 2) * 30, 'sea', true)),
        front: [path('M130-520L250 60', stroked('#3A2618', 11)), ferryman(250, -40, 430, 'iron'),
            path('M-190-170Q-150-70-60-70H350Q440-80 470-210Q500-40 380 20H-70Q-190-10-190-170Z', inked('wood', 5)),
            light(-190, -220, 130, '#8CE8C8'), float('old-lantern', -190, -220, 110, 'sea')],
    },
    choice_feast: {
        realm: 'greece', color: '#F090B0',
        back: [prop('greek-temple', 100, -80, 620, ['#C47C68', '#8A4450', '#50243A'])],
        front: [prop('amphora', 130, 10, 480, 'attack'), float('jeweled-chalice', -170, -380, 140, 'gold', { rotate: -18 }),
            float('jeweled-chalice', 400, -470, 110, 'gold', { rotate: 22 }), prop('grapes', -90, 50, 130, 'god'),
            fighter('satyr', 370, 50, 0.7)],
    },
    choice_boulder: {
        realm: 'greece', color: '#F2C078',
        front: [path('M-330 40L430-330L560-290L900 60Z', inked(['#C47C68', '#50243A', '#200E1C'], 5)),
            circle(250, -450, 190, inked('stone', 6)),
            path('M150-540L210-470L180-400M330-560L300-480L380-420M240-330L290-370', stroked('#3E3A44', 6, 0.7)),
            place({ x: 0, y: -100, rotate: 12 }, pusher(0, 0, 400, 'bronze', true))],
    },
    choice_wings: {
        realm: 'greece', color: '#FFF0C4', floor: water(-130, '#F2C078', '#3A1630'),
        back: sun({ x: 120, y: -330, radius: 200, color: '#FFF0C4' }),
        front: [rock(100, -20, 520, 300, 'wood'), path('M100-20V-400M-20-330H220', stroked('#3A2618', 14)),
            float('feathered-wing', 270, -420, 340, 'ivory'), float('feathered-wing', -70, -420, 340, 'ivory', { flip: true }),
            oldMaker(270, -16, 300, 'bone'), float('feather', -200, -170, 70, 'ivory')],
    },
    choice_scales: {
        realm: 'judgment', color: '#FFB060',
        back: sun({ x: 200, y: -520, radius: 150, color: '#FFB060', fill: '#120E16' }),
        front: [prop('cloaked-figure-on-horseback', 210, 10, 580, ['#5A4660', '#1B1420', '#120E16'], { flip: true, rim: '#FFB060' }),
            float('scales', -130, -400, 270, 'gold', { halo: '#FFB060' }), prop('wheat', -110, 50, 130, 'holy')],
    },
    choice_trumpet: {
        realm: 'judgment', color: '#FFF0C4',
        back: row(6, -260, 470, (x, i) => float('hunting-horn', x, -560 - 70 * Math.sin((i * Math.PI) / 5), 90, FAR_JUDGMENT)),
        front: [float('angel-wings', 130, -340, 560, 'ivory'), rock(130, -70, 380, 100), seatedAngel(130, -66, 380, ['#E8ECF8', '#8C9CC8', '#3C4470']),
            ellipse(126, -476, 56, 13, stroked('#FFF0C4', 7)), prop('hunting-horn', 360, 50, 170, 'gold'),
            prop('sprout', -150, 60, 80, 'healing')],
    },
    choice_calf: {
        realm: 'judgment', color: '#FFD060',
        back: prop('egyptian-temple', 100, -80, 680, FAR_JUDGMENT),
        front: [rock(110, -130, 380, 150), prop('charging-bull', 110, -120, 440, 'gold', { flip: true }),
            [-170, 400].map(x => [light(x, -110, 160, '#FF9A40'), prop('fire-bowl', x, 20, 190, 'fire')]),
            prop('coins-pile', 120, 70, 120, 'gold')],
    },
    choice_book: {
        realm: 'judgment', color: '#E4C8F8',
        back: prop('heaven-gate', 100, -80, 660, FAR_JUDGMENT),
        front: [rock(100, -170, 190, 190), light(100, -330, 300, '#FFF0C4'), float('open-book', 100, -320, 400, 'ivory'),
            float('quill', 330, -520, 190, 'god'), prop('candles', 340, 30, 170, 'holy'), prop('book-pile', -120, 40, 150, 'bronze')],
    },
    choice_lamps: {
        realm: 'judgment', color: '#FFD488',
        back: [prop('temple-door', 110, -70, 600, 'bronze'), row(5, -170, 390, x => robed(x, -50, 220, 'panel', true))],
        front: row(5, -130, 410, (x, i) => [robed(x, 20 + (i % 2) * 24, 260, 'ivory', true), light(x - 74, -90, 90, '#FFD488'),
            float('old-lantern', x - 74, -70 + (i % 2) * 24, 72, 'holy')]),
    },
    choice_spring: {
        realm: 'dusk', color: '#6FE0E8',
        back: [rock(-200, -200, 200, 140), rock(400, -260, 240, 200)],
        front: [ellipse(110, -10, 360, 80, inked('sea', 6)), fighter('drowned', 110, -30, 1.15),
            [-110, 330].map(x => [ellipse(x, -6, 80, 16, stroked('#E4FFFC', 3, 0.7)), float('fist', x, -76, 150, 'energy', { flip: x > 0 })])],
    },
}, besideOptions);
