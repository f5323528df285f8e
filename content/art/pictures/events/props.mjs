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

/** A hooded figure from the waist up, sitting on (x, y), with nothing of its face but the eyes. */
export const hooded = ({ x, y, scale = 1, tone, eyes, trim = palette.gold }) =>
    place(
        { x, y, scale },
        path('M-150 0C-150-90-128-168-66-196H66C128-168 150-90 150 0Z', inked(tone)),
        path('M-84-150Q-104-70-92 0M84-150Q104-70 92 0M-26-130L-34 0M26-130L34 0', stroked(palette.ink, 4, 0.45)),
        path('M-116-156Q-60-118 0-104Q60-118 116-156Q96-186 66-196H-66Q-96-186-116-156Z', inked(tone)),
        path('M-108-157Q-56-124 0-112Q56-124 108-157', stroked(trim, 4)),
        path('M0-356C40-340 82-282 80-216C78-184 36-164 0-146C-36-164-78-184-80-216C-82-282-40-340 0-356Z', inked(tone)),
        path('M0-304C30-290 54-254 52-220C50-198 22-184 0-168C-22-184-50-198-52-220C-54-254-30-290 0-304Z', {
            fill: '#08060C',
            stroke: trim,
            strokeWidth: 4,
        }),
        group({ fill: eyes, filter: glow(eyes, 5, 1) }, path('M-34-240Q-20-244-9-230Q-26-226-34-240ZM34-240Q20-244 9-230Q26-226 34-240Z')),
        circle(0, -128, 11, inked('gold', 3)),
    );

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
