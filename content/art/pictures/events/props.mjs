// What the event pictures are furnished with.
import { circle, darken, ellipse, glow, group, haze, icon, inked, linear, palette, path, place, rect, repeat, stars, stroked } from '#art';

export const FIRELIGHT = '#FFB050';
export const COLD_FIRE = ['#2868B8', '#58C8E8', '#E4FFFC'];

export const shade = (x, y, radius) => haze({ x, y, radius, radiusY: radius / 6, color: '#000000', opacity: 0.85 });

const TONGUE = 'M0 0C-58-4-66-62-34-104C-34-80-20-76-16-92C-26-134-4-164 14-190C8-146 58-122 52-78C62-84 62-96 62-100C84-50 58-2 0 0Z';

/** A fire standing on (x, y), in three tongues from `colors`' darkest to its lightest. */
export const flame = (x, y, scale, colors = ['#D8401C', '#F8982C', '#FFF0B0'], haloed = true) =>
    place(
        { x, y, scale },
        haloed && haze({ x: 0, y: -70, radius: 260, color: colors[1], opacity: 0.55 }),
        colors.map((fill, i) => place({ scale: 1 - 0.29 * i, flip: i === 1 }, path(TONGUE, { fill, filter: glow(fill, 8, 0.8) }))),
        stars({ seed: x, x: -90, y: -340, width: 180, height: 200, count: 22, color: colors[2], size: 2.6 }),
    );

export const candle = (x, y, tall) => [
    rect(x - 9, y - tall, 18, tall, { rx: 4, ...inked('bone', 2) }),
    flame(x, y - tall - 2, 0.17),
];

/** A lantern on a chain from the top edge. */
export const lamp = (x, y, size = 90) => [
    path(`M${x} 0V${y - size * 0.45}`, stroked(palette.ink, 4)),
    haze({ x, y, radius: size * 2.2, color: FIRELIGHT, opacity: 0.6 }),
    icon('old-lantern', { x, y, size, tone: 'gold', halo: FIRELIGHT }),
];

const SKIN = ['#F8D8B0', '#D8A070', '#8A5436'];
const FACE = 'M0-316C34-316 52-290 52-256C52-214 30-186 0-186C-30-186-52-214-52-256C-52-290-34-316 0-316Z';

/** What a keeper wears on the head, drawn over the face; `behind` goes under it. */
const HEADS = {
    // Gathered cloth, deep enough to shadow the brow.
    hood: (tone, trim) => ({
        behind: path('M0-356C40-340 82-282 80-216C78-184 36-164 0-146C-36-164-78-184-80-216C-82-282-40-340 0-356Z', inked(tone)),
        over: path('M0-356C40-340 82-282 80-216C78-196 66-184 56-178C60-210 56-262 40-290C28-306 14-312 0-312C-14-312-28-306-40-290C-56-262-60-210-56-178C-66-184-78-196-80-216C-82-282-40-340 0-356Z',
            { ...inked(tone), stroke: trim, strokeWidth: 4 }),
    }),
    // A fur cap with flaps, for the roads of the North.
    fur: (tone) => ({
        over: [path('M-70-226Q-76-280-60-300H60Q76-280 70-226Q62-214 54-226Q52-268 40-284H-40Q-52-268-54-226Q-62-214-70-226Z', inked(tone)),
            path('M-66-300Q-62-352 0-356Q62-352 66-300Q0-284-66-300Z', inked(['#4C7A8C', '#24485C', '#0E2030'])),
            path('M-72-296Q0-320 72-296Q74-282 64-276Q0-296-64-276Q-74-282-72-296Z', inked(tone))],
    }),
    // A traveller's broad hat with a pair of small wings.
    winged: (tone) => ({
        over: [[-1, 1].map((side) => path(`M${side * 50}-300Q${side * 96}-344 ${side * 110}-312Q${side * 96}-318 ${side * 94}-302Q${side * 84}-312 ${side * 78}-292Z`, inked('ivory', 3))),
            path('M-96-292Q-100-310 0-314Q100-310 96-292Q0-276-96-292Z', inked(tone)),
            path('M-48-300Q-48-346 0-348Q48-346 48-300Q0-292-48-300Z', inked(tone))],
    }),
    // A veil over the hair and a wreath of laurel.
    veiled: (tone) => ({
        behind: path('M0-330C56-330 76-280 78-220C80-150 96-90 110 0H-110C-96-90-80-150-78-220C-76-280-56-330 0-330Z', inked(tone)),
        over: [path('M-58-292Q-40-324 0-326Q40-324 58-292Q30-306 0-306Q-30-306-58-292Z', inked(tone)),
            repeat(9, (i, t) => path('M0 0C-8-8-6-19 0-26C6-19 8-8 0 0Z', {
                ...inked(['#EAFFB8', '#8CC838', '#3C6A1C'], 1.6),
                transform: `translate(${-54 + 108 * t} ${-296 - 14 * Math.sin(t * Math.PI)}) rotate(${-70 + 140 * t})`,
            }))],
    }),
    // A headcloth wound about the head, its end over the shoulder.
    wrapped: (tone) => ({
        behind: path('M40-290Q96-250 86-170Q80-150 62-150Q70-220 30-268Z', inked(tone)),
        over: [path('M-58-262Q-70-330 0-346Q70-330 58-262Q40-292 0-296Q-40-292-58-262Z', inked(tone)),
            path('M-56-280Q0-320 56-280M-50-304Q0-336 50-304', stroked(palette.ink, 3, 0.5)),
            circle(0, -300, 10, inked('gold', 3))],
    }),
};

const BEARDS = {
    long: 'M-50-246Q-54-170-20-120Q0-104 20-120Q54-170 50-246Q36-210 20-208Q0-216-20-208Q-36-210-50-246Z',
    short: 'M-50-246Q-50-196-24-180Q0-170 24-180Q50-196 50-246Q36-214 20-214Q0-222-20-214Q-36-214-50-246Z',
};

/**
 * A keeper from the waist up, sitting on (x, y): `head` is a key of HEADS, `beard` of BEARDS; `eyes` closed or a
 * colour that glows.
 */
export const keeper = ({ x, y, scale = 1, tone, head, hat = tone, skin = SKIN, beard, beardTone = 'bone', eyes, trim = palette.gold }) => {
    const { behind, over } = HEADS[head](hat, trim);
    const eye = (side) => eyes
        ? group({ fill: eyes, filter: glow(eyes, 4, 1) }, ellipse(side * 20, -258, 8, 5))
        : path(`M${side * 30}-258Q${side * 20}-250 ${side * 10}-258`, stroked(palette.ink, 4));
    return place(
        { x, y, scale },
        behind,
        path('M-150 0C-150-90-128-168-66-196H66C128-168 150-90 150 0Z', inked(tone)),
        path('M-84-150Q-104-70-92 0M84-150Q104-70 92 0M-26-130L-34 0M26-130L34 0', stroked(palette.ink, 4, 0.45)),
        path('M-22-200V-170H22V-200Z', inked(skin, 3)),
        path('M-116-156Q-60-118 0-104Q60-118 116-156Q96-186 66-196H-66Q-96-186-116-156Z', inked(tone)),
        path('M-108-157Q-56-124 0-112Q56-124 108-157', stroked(trim, 4)),
        path(FACE, inked(skin, 3)),
        eye(-1), eye(1),
        path('M-34-276Q-22-284-10-278M34-276Q22-284 10-278', stroked(darken(skin[2], 0.4), 4)),
        path('M0-256Q-8-230 2-226', stroked(skin[2], 3.5)),
        beard ? path(BEARDS[beard], inked(beardTone, 3)) : path('M-14-208Q0-200 14-208', stroked(skin[2], 4)),
        beard && path('M-14-212Q0-204 14-212', stroked(palette.ink, 4)),
        over,
        circle(0, -128, 11, inked('gold', 3)),
    );
};

/** A table under a fringed cloth, from `y` down to `bottom`. */
export const counter = ({ x = 0, width, y, bottom, cloth }) => [
    rect(x, y + 30, width, bottom - y, { fill: linear([darken(cloth, 0.35), darken(cloth, 0.9)]) }),
    repeat(Math.ceil(width / 124), (i) =>
        path(`M${x + i * 124} ${y + 30}h124v46q-62 50-124 0Z`, { fill: linear([cloth, darken(cloth, 0.45)]), stroke: palette.gold, strokeWidth: 3 }),
    ),
    rect(x - 4, y, width + 8, 34, inked('wood')),
];

/** A striped awning along the top edge. */
export const awning = (width, depth, colors, stripe = 89) =>
    repeat(Math.ceil(width / stripe), (i) =>
        path(`M${i * stripe} -4h${stripe}v${depth}a${stripe / 2} ${stripe / 2.6} 0 0 1 ${-stripe} 0Z`, {
            fill: linear([darken(colors[i % 2], 0.75), colors[i % 2]]),
            stroke: palette.ink,
            strokeWidth: 3,
        }),
    );

/** Courses of dark stone over a whole picture. */
export const masonry = (width, height, color) => [
    rect(0, 0, width, height, { fill: linear([darken(color, 0.7), color, darken(color, 0.6)]) }),
    repeat(Math.ceil(height / 64), (row) =>
        repeat(Math.ceil(width / 140) + 1, (i) =>
            rect(i * 140 - (row % 2) * 70, row * 64, 140, 64, {
                rx: 7,
                fill: '#000000',
                fillOpacity: ((i * 7 + row * 13) % 5) * 0.05,
                stroke: '#000000',
                strokeOpacity: 0.4,
                strokeWidth: 4,
            }),
        ),
    ),
];

/** An arch of wedge stones standing on (x, y), around an opening painted `fill`. */
export function archway({ x, y, half, tall, fill, stone }) {
    const outline = `M${-half} 0V${half - tall}a${half} ${half} 0 0 1 ${half * 2} 0V0`;
    return place(
        { x, y },
        path(outline + 'Z', { fill }),
        path(outline, { fill: 'none', stroke: palette.ink, strokeWidth: 62 }),
        path(outline, { fill: 'none', stroke: linear([stone, darken(stone, 0.6)]), strokeWidth: 52, strokeDasharray: '58 6' }),
    );
}

export const anvil = (x, y, scale) =>
    place(
        { x, y, scale },
        shade(0, 0, 230),
        path('M-104 0L-92-84H92L104 0Z', inked('wood')),
        path('M-60-4L-54-80M8-4V-80M62-4L56-80', stroked(palette.ink, 3, 0.5)),
        path('M-100-84V-102Q-44-112-44-146Q-44-170-110-176Q-180-184-216-226H-112V-238H150V-196Q56-186 52-146Q54-112 106-102V-84Z', inked('iron', 5)),
        path('M-204-222H-112M-108-233H146', stroked('#FFD9A0', 4, 0.9)),
    );

/** Rings on water. */
export const ripples = (x, y, radius, color) =>
    repeat(5, (i) => ellipse(x, y, (radius * (i + 1)) / 5, (radius * (i + 1)) / 24, stroked(color, 2.5, 0.8 - i * 0.14)));

/** The back of a card, turned by `rotate`. */
export const loneCard = (x, y, rotate, tone, scale = 1) =>
    place(
        { x, y, rotate, scale },
        rect(-30, -44, 60, 88, { rx: 6, ...inked(tone, 3) }),
        rect(-23, -37, 46, 74, { rx: 3, ...stroked(palette.goldLight, 2) }),
        path('M0-20L12 0L0 20L-12 0Z', { fill: palette.goldLight }),
    );
