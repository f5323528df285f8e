// The shop, the forge and the recycler: their backdrops, signs and tools. The forge has one for each chapter too.
import { chamfer, circle, darken, dial, glow, grain, group, haze, icon, inked, landscape, lettering, linear, lozenge, mix, palette, path, plate, radial, rect, repeat, stroked, svg, vignette } from '#art';
import { COLD_FIRE, anvil, archway, awning, candle, counter, flame, lamp, masonry, ripples } from './props.mjs';

const [width, height] = [2520, 1080];
const x = width / 2;

const backdrop = (...layers) =>
    svg(width, height, [rect(0, 0, width, height, { fill: palette.ink }), group({ filter: grain(0.3) }, layers), vignette({ width, height, opacity: 0.75 })]);

const WARES = ['amphora', 'potion-ball', 'tied-scroll', 'standing-potion', 'rune-stone', 'scales', 'round-potion', 'barrel'];
const shelf = (y, first) => [
    repeat(17, (i) => icon(WARES[(i * 3 + first) % WARES.length], { x: 70 + i * 150, y: y - 52, size: 104, tone: ['#8A6448', '#54382C', '#2C1A1C'], rim: '#C89860' })),
    rect(0, y, width, 20, inked(['#6A4830', '#3A2618', '#1C1010'], 3)),
];

const shop = backdrop(
    rect(0, 0, width, height, { fill: radial(['#54302C', '#2C1820', '#140C14']) }),
    repeat(21, (i) => path(`M${i * 126} 0V${height}`, stroked('#000000', 4, 0.3))),
    shelf(400, 0),
    shelf(600, 5),
    rect(0, 0, width, height, { fill: '#140C14', opacity: 0.4 }),
    [x - 560, x + 560, x - 1100, x + 1100].map((at) => lamp(at, 222, 104)),
    awning(width, 96, ['#7A1C2C', '#A08868'], 140),
    counter({ x: -42, width: width + 84, y: 722, bottom: height, cloth: '#5A1828' }),
    [x - 980, x + 980].map((at) => [candle(at, 724, 80), candle(at + 34, 724, 50)]),
);

/** The smithy behind the forge window: its stone, and the colours of its fire from dark to bright. */
const forge = (stone, fire) =>
    backdrop(
        masonry(width, height, stone),
        [-820, 820].map((at) => archway({ x: x + at, y: 760, half: 210, tall: 560, fill: linear(['#0C0608', darken(fire[1], 0.5), darken(fire[1], 0.2)]), stone: mix(stone, '#C8A890', 0.25) })),
        archway({ x, y: 760, half: 270, tall: 600, fill: linear(fire), stone: mix(stone, '#C8A890', 0.45) }),
        [-170, 170, 0].map((at) => flame(x + at, 740, at ? 1.7 : 2.3)),
        [-400, 400, -1130, 1130].map((at) => path(`M${x + at} 0V${Math.abs(at) * 0.2 + 380}`, { ...stroked(palette.ink, 14), strokeDasharray: '16 14' })),
        rect(0, 756, width, 330, { fill: linear([mix(stone, fire[1], 0.3), '#1C0C0E', '#0C0608']) }),
        haze({ x, y: 800, radius: 900, radiusY: 130, color: '#F8982C', opacity: 0.45 }),
        anvil(x - 1060, 960, 1.1),
        icon('barrel', { x: x + 1080, y: 850, size: 240, tone: 'wood' }),
    );

const LETHE = {
    sky: ['#06081A', '#101C38', '#24486C', '#78A8B8'],
    land: ['#40607C', '#243C58', '#14243C', '#060A14'],
    fog: '#78A8B8',
    light: '#D8F4FF',
};
const brazier = (at) => [
    rect(at - 30, 420, 60, 420, inked(['#54607C', '#283048', '#10141E'])),
    flame(at, 372, 1, COLD_FIRE),
    path(`M${at - 110} 360H${at + 110}Q${at + 90} 430 ${at} 436Q${at - 90} 430 ${at - 110} 360Z`, inked('bronze')),
];

const recycle = backdrop(
    landscape({ width, height, realm: LETHE, seed: 'lethe', horizon: 600, light: false }),
    haze({ x, y: 520, radius: 700, radiusY: 460, color: '#9CE4F4', opacity: 0.35 }),
    dial({ x, y: 560, radius: 430, color: '#B8E4F4', opacity: 0.3 }),
    ripples(x, 880, 1000, '#58A8C8'),
    [x - 660, x + 660].map(brazier),
);

/** A board that hangs on two chains from the top of the screen. */
const sign = (text, size) =>
    svg(480, 190, [
        [110, 370].map((at) => path(`M${at} 0V70`, { ...stroked(palette.goldDark, 8), strokeDasharray: '8 10' })),
        plate(chamfer(10, 62, 460, 118, 22), { fill: linear(['#5A3A28', '#2C1A14']), line: 5 }),
        [46, 434].map((at) => lozenge({ x: at, y: 121, radius: 10 })),
        lettering(text, { x: 240, y: 121 + size * 0.35, size }),
    ]);

export default {
    service_shop: shop,
    service_forge: forge('#3C2428', ['#280810', '#A02C14', '#FFC860']),
    service_forge_north: forge('#2C3844', ['#0C1830', '#B8501C', '#FFE0A0']),
    service_forge_greece: forge('#6A4A52', ['#3A1630', '#D0603C', '#F2C078']),
    service_forge_judgment: forge('#221212', ['#14080C', '#A0200C', '#E8642C']),
    service_recycle: recycle,
    service_shop_chinese: sign('黄昏商铺', 66),
    service_shop_english: sign('Dusk Market', 52),
    service_forge_chinese: sign('熔 炉', 70),
    service_forge_english: sign('The Forge', 58),
    service_recycle_mark: svg(240, 240, [
        circle(120, 120, 92, { ...stroked('#B8E4F4', 4), filter: glow('#58C8E8', 8, 1) }),
        flame(114, 184, 0.7, COLD_FIRE, false),
    ]),
    service_hammer: svg(340, 220, [
        rect(90, 94, 240, 30, { rx: 12, ...inked('wood') }),
        path('M26 14H118L126 40V178L118 206H26L18 178V40Z', inked('iron', 5)),
        path('M20 46H124M20 172H124', stroked(palette.gold, 6)),
    ]),
};
