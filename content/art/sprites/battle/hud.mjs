// The fittings of the battle window.
import {
    blur, chamfer, circle, dial, figures, group, haze, icon, linear, lozenge, medallion, metal, palette, path, place, plate,
    polar, polygon, radial, rect, repeat, ribbon, sparkle, stroked, svg,
} from '#art';

const HALF = 110;

/** A disc in a crown of `points` spikes, so that the three intents differ in outline as well as in colour. */
function intent(name, tone, points, reach) {
    const crown = Array.from({ length: points * 2 }, (_, i) => polar(64, 64, i % 2 ? 48 : reach, (180 * i) / points - 90));
    return svg(128, 128, [
        polygon(crown, { fill: linear(tone), stroke: palette.ink, strokeWidth: 3, strokeLinejoin: 'round' }),
        medallion({ size: 98, x: 64, y: 64, tone }),
        icon(name, { x: 64, y: 63, size: 66 }),
    ], { density: 1.5 });
}

const orb = svg(HALF * 2, HALF * 2, place({ x: HALF, y: HALF }, [
    repeat(16, i => place({ rotate: i * 22.5 }, polygon([[-11, -82], [0, i % 2 ? -97 : -108], [11, -82]],
        { fill: linear('gold'), stroke: palette.ink, strokeWidth: 2.5, strokeLinejoin: 'round' }))),
    circle(0, 0, 88, { fill: palette.ink }),
    circle(0, 0, 82, { fill: radial([[0, '#0A1C34'], [0.55, '#103C66'], [0.85, '#2C94BE'], [1, '#9AF2F0']], { cy: 0.44, r: 0.56 }) }),
    dial({ x: 0, y: 0, radius: 64, color: palette.energy, opacity: 0.35, count: 40 }),
    path('M-58-38A68 68 0 0 1 14-68Q-30-62-58-38Z', { fill: '#FFFFFF', opacity: 0.5 }),
    circle(0, 0, 83, stroked(metal('gold'), 7)),
]));

const plaque = svg(380, 76, [
    plate('M4-6H376L340 64H40Z'),
    path('M26 6H354', stroked(palette.gold, 1, 0.5)),
    lozenge({ x: 190, y: 65, radius: 9 }),
    [62, 318].map(x => sparkle({ x, y: 34, radius: 11, color: palette.gold })),
]);

const fading = (color, opacity = 1) =>
    linear([[0, color, 0], [0.25, color, opacity], [0.75, color, opacity], [1, color, 0]], { x2: 1, y2: 0 });

const banner = svg(1000, 190, [
    rect(0, 14, 1000, 162, { fill: fading(palette.ink, 0.88) }),
    haze({ x: 500, y: 95, radius: 330, radiusY: 76, color: palette.goldDark, opacity: 0.5 }),
    [12, 175].map(y => rect(0, y, 1000, 3, { fill: fading(palette.gold) })),
    [22, 167].map(y => rect(100, y, 800, 1, { fill: fading(palette.goldLight, 0.5) })),
    [13, 176].map(y => lozenge({ x: 500, y, radius: 11 })),
]);

const capsule = style => rect(10, 10, 100, 44, { rx: 22, ...style });
const nameRibbon = tone => svg(120, 52, ribbon({ width: 120, height: 52, tone }), { border: [30, 0, 30, 0] });

export default {
    battle_intent_attack: intent('crossed-swords', 'attack', 12, 62),
    battle_intent_defend: intent('shield', 'skill', 4, 62),
    battle_intent_hinder: intent('cursed-star', 'god', 7, 62),
    battle_orb: orb,
    battle_round_plaque: plaque,
    battle_banner: banner,
    battle_block_frame: svg(120, 64, [
        group({ filter: blur(4) }, capsule(stroked('#58B8F0', 9))),
        capsule(stroked(linear(['#F2FCFF', '#6CB4E4']), 5)),
    ], { border: [34, 0, 34, 0] }),
    battle_slot: svg(96, 96, plate(chamfer(5, 5, 86, 86, 20), { line: 2.5 })),
    tips_name_bg: nameRibbon('blood'),
    tips_buff_name_bg: nameRibbon(['#9CC88C', '#3E7444', '#143424']),
    tips_buff_name_bg_1: nameRibbon('curse'),
    ...figures({ size: 200 }, {
        battle_spoil_heal: { icon: 'herbs-bundle', tone: 'healing', halo: '#9BDC8A' },
        battle_spoil_gold: { icon: 'swap-bag', tone: 'gold', halo: '#FFD27A' },
        battle_spoil_train: { icon: 'biceps', tone: 'attack', halo: '#FF8A70' },
        battle_spoil_item: { icon: 'potion-ball', tone: 'sea', halo: '#6FE0E8' },
    }),
};
