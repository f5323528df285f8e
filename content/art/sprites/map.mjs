// The points and links of the maps.
import {
    circle, dial, ellipse, glow, group, haze, icon, inked, lighten, linear, medallion, metal, palette, path, pictures,
    place,
    plate, polar, polygon, radial, ramp, rect, repeat, stroked, svg,
} from '#art';

const events = {
    event_guaiwu: ['crossed-swords', 'attack'],
    event_elite: ['daemon-skull', 'blood'],
    event_boss: ['crowned-skull', 'blood'],
    event_baoxiang: ['locked-chest', 'gold'],
    event_merchant: ['swap-bag', 'thunder'],
    event_spring: ['well', 'sea'],
    event_suying: ['campfire', 'fire'],
    event_recycle: ['card-burn', 'bronze'],
    event_forge: ['anvil-impact', 'silver'],
    event_choice: ['direction-signs', 'healing'],
    event_divination: ['crystal-ball', 'god'],
    event_unknown: ['uncertainty', 'skill'],
    event_zongjuan: ['scroll-unfurled', 'ivory'],
};

/** A sprite drawn about its own centre. */
const centred = (size, ...content) => svg(size, size, place({ x: size / 2, y: size / 2 }, content));
const disc = (size, options) => medallion({ size, x: 0, y: 0, ...options });
/** The light half of a tone, for a figure on a dark disc. */
const bright = tone => [lighten(ramp(tone)[0], 0.5), ramp(tone)[0], ramp(tone)[1]];
const footShadow = (y, radius) => haze({ x: 0, y, radius, radiusY: radius * 0.3, color: '#000000', opacity: 0.8 });
const numberTab = y => plate(`M-30 ${y - 18}h60l10 18l-10 18h-60l-10-18Z`, { line: 2 });
const spikes = (count, inner, outer, tone) =>
    polygon(Array.from({ length: count * 2 }, (_, i) => polar(0, 0, i % 2 ? inner : outer, (180 * i) / count - 90)),
        inked(tone, 2.5));

/** A stone doorway with light behind it. */
const doorway = (light, stone = 'stone') => [
    footShadow(66, 100),
    path('M-72 66V-8a72 72 0 0 1 144 0V66Z', inked(stone, 4)),
    repeat(9, (i, t) => path(`M${polar(0, -8, 48, 180 + 180 * t)}L${polar(0, -8, 72, 180 + 180 * t)}`,
        stroked(palette.ink, 2.5, 0.7))),
    path('M-72 28h24m96 0h24', stroked(palette.ink, 2.5, 0.7)),
    path('M-47 66V-8a47 47 0 0 1 94 0V66Z',
        { fill: radial(light, { cy: 0.75, r: 0.8 }), stroke: metal(), strokeWidth: 4 }),
    repeat(3, i => rect(-24 - 9 * i, 34 + 11 * i, 48 + 18 * i, 7, { fill: palette.ink, opacity: 0.55 })),
    path('M-13-86h26l-5 34h-16Z', inked('gold', 2.5)),
];

const eventSprites = Object.entries(events).flatMap(([name, [figure, tone]]) => [
    [name, centred(104, icon(figure, { x: 0, y: 0, size: 88, tone: bright(tone) }))],
    [`${name}_branch`, centred(92, icon(figure, { x: 0, y: 0, size: 74, tone: bright(tone) }))],
    [`${name}_duplicate`, centred(150, footShadow(54, 70), disc(120, { icon: figure, tone }))],
]);

const bead = (shape, fill) =>
    svg(32, 24, group({ filter: glow(fill, 2, 0.8) }, path(shape, { fill, stroke: palette.ink, strokeWidth: 2.5 })),
        { pivot: [0, 12] });

export default {
    ...Object.fromEntries(eventSprites),
    // The dungeon shows these 11 pixels left and 8 up.
    ...pictures({ box_bg_red: '#701C28', box_bg_blue: '#244468' }, tone =>
        centred(172, place({ x: 11, y: 8 }, footShadow(54, 70), disc(124, { tone })))),
    map_link_line1: bead('M4 12l12-8 12 8-12 8Z', palette.goldLight),
    map_link_line2: bead('M9 12a7 7 0 1 0 14 0a7 7 0 1 0-14 0Z', '#D8B8FF'),

    map_point: centred(190, footShadow(66, 88), disc(136), numberTab(70)),
    map_point_elite: centred(190, spikes(12, 66, 90, 'blood')),
    map_point_branch: centred(160, footShadow(54, 70),
        place({ rotate: 45 }, plate('M-48-48h96v96h-96Z', { fill: radial(['#5C3C80', '#20142C']), line: 4 }))),
    map_point_dungeon: centred(200, doorway(['#E4C8F8', '#7048A8', '#180C24']), numberTab(70)),
    map_point_ruin: centred(180,
        place({ scale: 0.86 }, doorway(['#FFE89A', '#D0582C', '#240C10'], ['#B89888', '#74544C', '#34202A']))),
    map_point_exit: centred(180, place({ scale: 0.8 }, doorway(['#FFFFF0', '#F4D488', '#9A6428']))),
    map_point_refuge: centred(180, footShadow(62, 84), disc(136, { icon: 'lantern-flame', tone: 'fire' })),
    map_point_boss: centred(280, footShadow(104, 130), spikes(16, 96, 132, 'gold'), spikes(8, 80, 118, 'blood'),
        disc(186, { tone: 'blood' })),
    map_point_boss_skull: centred(150, icon('crowned-skull', { x: 0, y: 0, size: 128, tone: 'bone' })),
    map_portal: centred(120, circle(0, 0, 56, { fill: radial(['#FFFFFF', '#6FE0E8', '#17407A']) }),
        repeat(6, i => place({ rotate: 60 * i },
            path('M0 0C10-26 40-26 53 0C38-14 16-14 0 0Z', { fill: '#0E2858', opacity: 0.7 })))),
    map_played: centred(70, disc(52, { icon: 'check-mark', tone: 'healing' })),
    map_ring: centred(230, group({ filter: glow(palette.gold, 5, 1) },
        dial({ x: 0, y: 0, radius: 90, count: 40, opacity: 1, line: 3 }))),
    map_arrow: centred(80, group({ filter: glow(palette.goldLight, 5) },
        path('M0 26L-24-16 0-6 24-16Z', inked('gold', 3)))),
    map_label: svg(200, 52, rect(0, 2, 200, 48,
        { fill: linear([[0, palette.ink, 0], [0.18, palette.ink, 0.85], [0.82, palette.ink, 0.85],
            [1, palette.ink, 0]], { x2: 1, y2: 0 }) }) +
        [2, 49].map(y => rect(0, y, 200, 1.5,
            { fill: linear([[0, palette.gold, 0], [0.5, palette.gold, 1], [1, palette.gold, 0]],
                { x2: 1, y2: 0 }) })).join('')),
    map_plaque: svg(232, 60, plate('M20 4H212L228 30 212 56H20L4 30Z', { fill: linear('ivory') })),
    map_wheel: svg(760, 760, [
        [330, 250].map(radius => dial({ x: 380, y: 380, radius, opacity: 0.9, line: 3 })),
        repeat(12, i => place({ x: 380, y: 380, rotate: 30 * i },
            ellipse(0, -306, 5, 13, { fill: palette.goldLight }))),
    ], { density: 0.7 }),
    ...pictures({
        map_seal_north: ['wolf-howl', 'frost'], map_seal_greece: ['greek-temple', 'fire'],
        map_seal_judgment: ['trumpet-flag', 'blood'],
        map_seal_camp: ['campfire', 'fire'], map_seal_spring: ['well', 'sea'], map_seal_dusk: ['hourglass', 'god'],
    },
        ([figure, tone]) => centred(220, disc(210, { icon: figure, tone }))),
};
