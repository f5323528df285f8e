// One picture for each kind of map event. The monster's, the shop's, the spring's, the camp's and the forge's have one
// more for each chapter, in its palette.
import { circle, darken, dial, ellipse, glow, grain, group, haze, icon, inked, landscape, linear, mix, palette, path, place, radial, rays, realm, rect, repeat, silhouette, sparkle, stars, stroked, svg, vignette } from '#art';
import { COLD_FIRE, FIRELIGHT, anvil, archway, awning, candle, counter, flame, keeper, lamp, loneCard, masonry, ripples, shade } from './props.mjs';

const [width, height] = [620, 720];
const x = width / 2;

const NIGHT = {
    sky: ['#0A0C20', '#1C2448', '#4A4070', '#A0687C'],
    land: ['#585078', '#343454', '#1E1C34', '#0C0A16'],
    fog: '#8C7CA8',
    light: '#EEF4DC',
};
const GLADE = {
    sky: ['#06141E', '#0E3440', '#2C7074', '#A4DCC8'],
    land: ['#4C8C88', '#28585C', '#123038', '#061218'],
    fog: '#A4DCC8',
    light: '#E8FFF4',
};

const picture = (...layers) =>
    svg(width, height, [group({ filter: grain(0.35) }, layers), vignette({ width, height, opacity: 0.5 })]);
const outdoors = (realm, seed, light, more) => landscape({ width, height, realm, seed, light, framed: false, ...more });

const standingStone = (at, y, scale, rotate) =>
    place({ x: at, y, scale, rotate }, path('M-44 6L-50-170L-26-250L18-262L44-190L48 6Z', { fill: linear(['#30203C', palette.ink]) }));

// The window stands the monster in front of this one.
const ambush = (land, seed) =>
    picture(outdoors(land, seed, [0.5, 0.2]), standingStone(24, 640, 1.3, -5), standingStone(600, 620, 1.05, 6), shade(x, 630, 240));

const chest = place(
    { x, y: 620 },
    shade(0, 0, 280),
    path('M-168-176L-146-300Q0-346 146-300L168-176Z', inked(['#7A5A3A', '#3A2618', '#8A5A22'])),
    path('M-96-180L-86-314M96-180L86-314', stroked(palette.goldDark, 18)),
    haze({ x: 0, y: -180, radius: 250, radiusY: 170, color: '#FFE89A', opacity: 0.95 }),
    repeat(46, (i) => ellipse(-146 + ((i * 67) % 292), -176 - ((i * 29) % 44) * Math.cos((((i * 67) % 292) - 146) / 110), 17, 9, inked('gold', 1.5))),
    icon('jewel-crown', { x: 6, y: -246, size: 110, rotate: -10, tone: 'gold', halo: '#FFFFFF' }),
    rect(-176, -176, 352, 176, { rx: 8, ...inked('wood', 5) }),
    path('M-172-116H172M-172-58H172', stroked(palette.ink, 3, 0.55)),
    [-176, -110, 82, 152].map((at, i) => rect(at, -176, i % 3 ? 28 : 24, 176, inked('gold', 3))),
    rect(-182, -182, 364, 24, { rx: 5, ...inked('gold', 3) }),
    path('M-32-166H32V-112L0-86L-32-112Z', inked('gold', 3)),
    path('M-6-112L-3-130A9 9 0 1 1 3-130L6-112Z', { fill: palette.ink }),
);

const box = picture(
    masonry(width, height, '#3C3450'),
    archway({ x, y: 560, half: 230, tall: 500, fill: linear(['#0C0A16', '#3A2430']), stone: '#6C6480' }),
    rect(0, 556, width, 170, { fill: linear(['#4A3838', '#120E16']) }),
    rays({ x, y: 430, radius: 520, color: '#FFE89A', opacity: 0.3 }),
    chest,
    [[96, 650], [132, 668], [500, 660], [540, 640], [420, 680]].map(([at, y]) => ellipse(at, y, 17, 8, inked('gold', 1.5))),
    stars({ seed: 3, x: 130, y: 160, width: 360, height: 240, count: 34, color: '#FFF3CC', size: 3 }),
);

/** A stall under the realm's sky: its keeper (options of `keeper`), awning, cloth, posts and the big ware on the left. */
const shop = ({ land, seed, who, stripes, cloth, post = 'wood', ware = ['amphora', 'bronze'] }) =>
    picture(
        outdoors(land, seed, false),
        [22, 580].map((at) => rect(at, 0, 18, 560, inked(post, 3))),
        lamp(104, 230),
        lamp(520, 196, 76),
        keeper({ x, y: 548, scale: 1.05, ...who }),
        awning(width, 84, stripes),
        counter({ width, y: 540, bottom: height, cloth }),
        icon(ware[0], { x: 84, y: 472, size: 140, tone: ware[1] }),
        icon('potion-ball', { x: 180, y: 504, size: 80, tone: 'healing', halo: '#9BDC8A' }),
        icon('scales', { x: 520, y: 470, size: 146, tone: 'gold' }),
        [-22, 0, 22].map((turn, i) => loneCard(x + 6 + turn * 1.9, 498 + Math.abs(turn) * 0.4, turn, ['attack', 'god', 'skill'][i])),
    );

/** A fountain under the realm's sky. */
const spring = (land, seed) =>
    picture(
        outdoors(land, seed, [0.5, 0.17], { framed: true }),
        ellipse(x, 604, 272, 76, inked(['#6C9494', '#28484C', '#0C1C24'])),
        ellipse(x, 596, 246, 58, { fill: radial(['#E4FFFC', '#58C8D0', '#14506C']), stroke: palette.ink, strokeWidth: 3 }),
        ripples(x, 598, 226, '#FFFFFF'),
        haze({ x, y: 440, radius: 250, color: '#9CF4EC', opacity: 0.55 }),
        path('M-70 0Q-20-10-22-70Q-24-96-110-116Q-150-128-156-160H156Q150-128 110-116Q24-96 22-70Q20-10 70 0Q0 20-70 0Z', {
            ...inked(['#DCF0E8', '#80A8A8', '#2C4850']),
            transform: `translate(${x} 596)`,
        }),
        ellipse(x, 436, 156, 20, { fill: radial(['#FFFFFF', '#6FE0E8']), stroke: palette.ink, strokeWidth: 4 }),
        icon('mermaid', { x, y: 336, size: 220, tone: 'sea', halo: '#E4FFFC' }),
        group(
            { filter: glow('#9CF4EC', 5, 1) },
            [-1, 1].map((side) => repeat(3, (i) => path(`M${x + side * (150 - i * 26)} ${442 + i * 5}q${side * 30} 20 ${side * 34} ${150 + i * 4}`, stroked('#E4FFFC', 4 - i, 0.75)))),
        ),
        stars({ seed: 8, x: 60, y: 240, width: 500, height: 340, count: 40, color: '#E4FFFC', size: 2.8 }),
    );

/** A fire under the realm's sky, with its landmark on the far hills: `far` is [icon, x, y, size]. */
const camp = (land, seed, light, far) =>
    picture(
        outdoors(land, seed, light, {
            framed: true,
            far: far && silhouette(far[0], { x: far[1], y: far[2], size: far[3], fill: darken(realm(land).land[1], 0.35) }),
        }),
        haze({ x: 390, y: 620, radius: 340, radiusY: 110, color: FIRELIGHT, opacity: 0.55 }),
        place(
            { x: 204, y: 570 },
            shade(0, 4, 220),
            path('M-16-290L14-226M16-290L-14-226', stroked('#3A2618', 8)),
            path('M0-252Q-60-110-172 0H172Q60-110 0-252Z', { ...inked('wood'), fill: linear(['#3C2E40', '#A06848', '#F0B070'], { x2: 1, y2: 0 }) }),
            path('M4-190Q-8-80-52 0H76Q26-80 4-190Z', { fill: linear([palette.ink, '#4E2018']), stroke: palette.ink, strokeWidth: 4 }),
            path('M-116-58L-92-44L-72-62L-46-46M62-48L84-62L104-44L120-56', stroked('#B02434', 5)),
        ),
        icon('broadsword', { x: 540, y: 540, size: 140, rotate: 140, tone: 'silver' }),
        [-16, 16].map((rotate) => place({ x: 400, y: 640, rotate }, rect(-84, -12, 168, 24, { rx: 10, ...inked('wood', 3) }))),
        flame(400, 636, 1),
        repeat(7, (i, t) => ellipse(304 + i * 32, 652 + Math.sin(t * Math.PI) * 20, 20, 13, inked('stone', 3))),
    );

const recycler = picture(
    outdoors({ ...NIGHT, sky: ['#080A18', '#141C38', '#28486C', '#78A0B0'], fog: '#78A0B0' }, 'lethe', false),
    dial({ x, y: 250, radius: 170, color: '#B8E4F4' }),
    haze({ x, y: 250, radius: 230, color: '#B8E4F4', opacity: 0.4 }),
    keeper({ x, y: 600, scale: 1.3, tone: ['#8890A8', '#444860', '#14141E'], head: 'hood', beard: 'long', beardTone: 'ivory', eyes: '#6FE0E8', trim: '#AAB8C8' }),
    rect(0, 590, width, 130, { fill: linear([[0, palette.ink, 0], [0.2, palette.ink, 1]]) }),
    flame(x, 596, 0.92, COLD_FIRE),
    path(`M${x - 130} 580H${x + 130}Q${x + 110} 656 ${x + 26} 664L${x + 60} 712H${x - 60}L${x - 26} 664Q${x - 110} 656 ${x - 130} 580Z`, inked('bronze')),
    path(`M${x - 116} 602H${x + 116}`, { ...stroked(palette.ink, 8, 0.5), strokeDasharray: '2 16' }),
    [[96, 470, -24, 1], [74, 320, 14, 0.7], [524, 440, 20, 1.1], [548, 290, -12, 0.65]].map(([at, y, turn, scale]) =>
        group({ filter: glow('#6FE0E8', 9, 0.8) }, loneCard(at, y, turn, 'skill', scale)),
    ),
);

/** The smithy's stone, the colours of its fire from dark to bright, and what hangs on its walls. */
const forge = (stone, fire, wall) =>
    picture(
        masonry(width, height, stone),
        archway({ x, y: 540, half: 180, tall: 420, fill: linear(fire), stone: mix(stone, '#C8A890', 0.45) }),
        [-90, 90, 0].map((at) => flame(x + at, 540, at ? 1.1 : 1.6)),
        rect(0, 536, width, 190, { fill: linear([mix(stone, fire[1], 0.35), '#14080C']) }),
        wall ? [60, 560].map((at, i) => icon(wall, { x: at, y: 200, size: 96, flip: i > 0, tone: 'iron' })) : [46, 574].map((at) => path(`M${at} 0V300`, { ...stroked(palette.ink, 12), strokeDasharray: '14 12' })),
        anvil(x + 20, 680, 1.05),
        group({ filter: glow('#FFB050', 10, 1) }, path('M150 424L186 412H400V430H186Z', { fill: linear(['#FFFFFF', '#FFC860', '#D8401C'], { x2: 1, y2: 0 }) })),
        path('M402 396V446M404 421H470', stroked(palette.ink, 13)),
        icon('flat-hammer', { x: 366, y: 296, size: 220, rotate: -24, flip: true, tone: 'iron' }),
        repeat(16, (i, t) => place({ x: 270, y: 410, rotate: -190 + t * 170 }, path(`M${40 + ((i * 37) % 60)} 0h${24 + ((i * 53) % 70)}`, stroked('#FFF3CC', 3)))),
        sparkle({ x: 270, y: 410, radius: 56 }),
    );

const seer = picture(
    rect(0, 0, width, height, { fill: radial(['#5C3888', '#24143C', '#0C0818'], { cy: 0.4 }) }),
    stars({ seed: 12, width, height: 520, count: 150, color: '#E4C8F8' }),
    dial({ x, y: 250, radius: 200 }),
    dial({ x, y: 250, radius: 150, count: 12 }),
    [false, true].map((flip) =>
        place({ x: flip ? width : 0, flip }, path('M0 0H200Q150 220 36 380Q70 470 60 560H0Z', inked(['#6A3474', '#3A1848', '#180C24'])), path('M130 0Q100 220 24 376M64 0Q56 220 12 372', stroked(palette.ink, 4, 0.5))),
    ),
    keeper({ x, y: 570, scale: 1.2, tone: 'god', head: 'veiled', hat: ['#F4ECFF', '#B8A0E0', '#5A4080'] }),
    silhouette('moon', { x, y: 182, size: 30, fill: palette.goldLight }),
    counter({ width, y: 562, bottom: height, cloth: '#4A2470' }),
    haze({ x, y: 476, radius: 190, color: '#9CE4FF', opacity: 0.75 }),
    path(`M${x - 62} 564L${x - 38} 528H${x + 38}L${x + 62} 564Z`, inked('gold', 3)),
    circle(x, 472, 72, { fill: radial(['#FFFFFF', '#8CD8F8', '#5C48B8'], { cx: 0.42, cy: 0.38 }), stroke: palette.ink, strokeWidth: 3 }),
    sparkle({ x: x - 14, y: 458, radius: 42 }),
    candle(70, 564, 70),
    candle(106, 564, 44),
    candle(552, 564, 60),
    loneCard(486, 520, 10, 'attack', 0.9),
);

const edge = (inset, style) => rect(inset, inset, 636 - inset * 2, 736 - inset * 2, { rx: 4, ...style });

export default {
    event_divination: ambush('dusk', 'ambush'),
    event_divination_north: ambush('north', 'ambush north'),
    event_divination_greece: ambush('greece', 'ambush greece'),
    event_divination_judgment: ambush('judgment', 'ambush judgment'),
    event_box: box,
    event_shop: shop({
        land: 'dusk', seed: 'market', stripes: ['#B02434', '#E8D0A0'], cloth: '#8A2438',
        who: { tone: ['#58A8A0', '#246068', '#0E2430'], head: 'hood' },
    }),
    event_shop_north: shop({
        land: 'north', seed: 'market north', stripes: ['#2C5484', '#E4ECEC'], cloth: '#24406A', ware: ['viking-helmet', 'iron'],
        who: { tone: ['#8C6A4A', '#54382A', '#241410'], head: 'fur', hat: 'wood', beard: 'long', beardTone: ['#C8B8A0', '#8A7458', '#3C3024'] },
    }),
    event_shop_greece: shop({
        land: 'greece', seed: 'market greece', stripes: ['#3A6AA8', '#F4ECDC'], cloth: '#6A2440', post: 'ivory',
        who: { tone: ['#E8E0D0', '#A89880', '#4A3C34'], head: 'winged', hat: 'bronze', beard: 'short', beardTone: 'wood' },
    }),
    event_shop_judgment: shop({
        land: 'judgment', seed: 'market judgment', stripes: ['#3C1C20', '#C8842C'], cloth: '#3C1418', post: 'iron', ware: ['holy-grail', 'gold'],
        who: { tone: ['#B04A30', '#6A2018', '#2A0C0C'], head: 'wrapped', hat: 'gold', skin: ['#E8B888', '#A86C48', '#5A3020'] },
    }),
    event_water: spring(GLADE, 'glade'),
    event_water_north: spring('north', 'glade north'),
    event_water_greece: spring('greece', 'glade greece'),
    event_water_judgment: spring('judgment', 'glade judgment'),
    event_camp: camp(NIGHT, 'camp', [0.76, 0.17]),
    event_camp_north: camp('north', 'camp north', [0.76, 0.15], ['viking-church', 470, 400, 120]),
    event_camp_greece: camp('greece', 'camp greece', [0.74, 0.2], ['greek-temple', 470, 410, 130]),
    event_camp_judgment: camp('judgment', 'camp judgment', [0.72, 0.17], ['evil-tower', 480, 380, 170]),
    event_recyle: recycler,
    event_forge: forge('#4A2C2C', ['#380814', '#D8401C', '#FFE89A']),
    event_forge_north: forge('#34404E', ['#0C1830', '#C8541C', '#FFE0A0'], 'viking-shield'),
    event_forge_greece: forge('#9A7478', ['#3A1630', '#E0602C', '#F2C078'], 'amphora'),
    event_forge_judgment: forge('#221010', ['#14080C', '#B02810', '#E8642C'], 'crossed-chains'),
    eventInset_34: seer,
    event_picture_frame: svg(636, 736, [edge(7, stroked(palette.ink, 11)), edge(7, stroked(linear('gold'), 5)), edge(20, stroked(palette.goldLight, 1.5, 0.45))]),
};
