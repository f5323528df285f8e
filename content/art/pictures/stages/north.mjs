import {
    aurora,
    circle,
    ellipse,
    glow,
    group,
    grove,
    haze,
    linear,
    path,
    pine,
    place,
    random,
    rays,
    rect,
    repeat,
    ridge,
    sky,
    skyline,
    stars,
    stroked,
    sun,
} from '#art';
import {
    backdrop,
    bough,
    cracks,
    drifts,
    ground,
    height,
    horizon,
    middle,
    mist,
    peaks,
    range,
    stones,
    width,
} from './scenery.mjs';

const NIGHT = '#08101E';

function staveChurch(x, y, color) {
    const tier = (half, level, rise) => [
        rect(-half * 0.74, level - 4, half * 1.48, 34, { fill: color }),
        path(`M${-half} ${level}L${-half * 0.5} ${level - rise}H${half * 0.5}L${half} ${level}Z`, { fill: color }),
        [-1, 1].map((side) =>
            path(
                `M${side * half * 0.5} ${level - rise + 2}q${side * 18} -2 ${side * 20} -18l${side * 7} 2`,
                stroked(color, 4),
            ),
        ),
    ];
    return place(
        { x, y },
        tier(104, -28, 32),
        tier(72, -76, 34),
        tier(40, -126, 26),
        path('M-15-150L0-228L15-150Z', { fill: color }),
        group(
            { fill: '#FFD488', filter: glow('#FFB050', 6, 1) },
            path('M-8 2V-16Q0-28 8-16V2Z'),
            [-30, 26].map((at) => rect(at, -73, 5, 10)),
        ),
    );
}

const runeStone = (x, y, scale, rotate) =>
    place(
        { x, y, scale, rotate, flip: x > middle },
        path('M-44 6L-50-120L-26-190L18-200L44-140L48 6Z', {
            fill: linear(
                [
                    [0.5, '#162A3C'],
                    [1, '#3C6474'],
                ],
                { x2: 1, y2: 0 },
            ),
        }),
        path('M-34-166L-26-192L18-203L34-166Q10-182-6-172T-34-166Z', { fill: '#B9D6D6' }),
        path('M-6-150V-104M-6-140L12-128L-6-116M-4-88V-36M-4-70L14-88M-4-54L14-70', {
            ...stroked('#7FE8FF', 3.5, 0.85),
            filter: glow('#7FE8FF', 5, 1),
        }),
    );

const hill = skyline({ seed: 'hill', y: 572, rise: 22, jag: 0.1 });
const knoll = (x) => hill(x) - 78 * Math.exp(-(((x - middle) / 230) ** 2));

const pass = backdrop(
    sky({ width, height, horizon, realm: 'north' }),
    stars({ seed: 1, width, height: 380, count: 300 }),
    aurora({ seed: 4, width, y: 30, depth: 230 }),
    aurora({ seed: 11, width, y: 10, depth: 200, colors: ['#58F8A0'] }),
    sun({ x: middle, y: 300, radius: 112, color: '#EEF4DC' }),
    peaks(
        [
            [120, 250, 420],
            [560, 300, 380],
            [900, 400, 300],
            [2380, 230, 440],
            [1960, 310, 380],
            [1640, 410, 280],
        ],
        '#1E3E5A',
        '#8CB4C0',
        '#6C9CA4',
    ),
    mist(520, '#B9D6C6', 0.4),
    range('far', 540, 44, 0.5, '#5E8C98', '#7CA8AC'),
    grove({ seed: 2, width, line: () => 560, count: 110, height: 74, color: '#54808E' }),
    mist(565, '#B9D6C6', 0.4),
    staveChurch(middle, knoll(middle) + 6, '#27485C'),
    ridge({ width, bottom: horizon + 30, line: knoll, color: '#2E5266', foot: '#4A7684', rim: '#EEF4DC' }),
    [0, 1900].map((x) => grove({ seed: x, x, width: 620, line: knoll, count: 22, height: 190, color: '#2A4C60' })),
    mist(606, '#B9D6C6', 0.34, 110),
    ground(['#6C98A4', '#2E4E66', '#14243A', '#0A1222'], '#DDF4F0'),
    drifts('#DDF4F0', 0.3),
    stones(22, '#14243A', '#8CB4C0'),
    runeStone(500, 668, 0.95, -5),
    runeStone(2050, 660, 0.75, 6),
    [
        [60, 1040, 1050],
        [290, 900, 800],
        [2470, 1060, 1080],
        [2250, 910, 760],
    ].map(([x, y, tall]) => pine({ x, y, height: tall, color: NIGHT })),
);

function worldTree(color) {
    const r = random('ash');
    const limbs = [
        [-78, 250],
        [-52, 230],
        [-24, 170],
        [4, 150],
        [28, 170],
        [54, 230],
        [80, 250],
    ];
    return [
        limbs.map(([turn, length]) => bough(r, middle + turn * 0.5, 290, turn, length, 44, 6, color)),
        place(
            { x: middle, y: horizon },
            path('M-330 4Q-150-20-96-110Q-56-220-78-340H78Q56-220 100-110Q150-24 340 4Z', {
                fill: linear([color, '#4E7490']),
            }),
            path(
                'M-150-10Q-50-70-40-300M-60 0Q-14-110-10-320M150-10Q56-80 44-300M70 0Q22-120 20-250',
                stroked('#16243E', 4, 0.3),
            ),
            haze({ x: 0, y: -40, radius: 130, color: '#C8FFF0', opacity: 0.8 }),
            path('M-30 2Q-34-70 0-118Q34-70 30 2Z', { fill: '#E8FFF8' }),
        ),
    ];
}

const longship = (x, y, color) =>
    place(
        { x, y, rotate: -7 },
        path(
            'M-170-130Q-196-120-180-100Q-160-96-168-84Q-170-10-90 10H110Q190-10 186-110Q184-140 206-138L226-132L214-156Q170-172 166-116Q160-50 100-44H-90Q-150-50-152-96Q-150-128-170-130Z',
            { fill: color },
        ),
        path('M0-40V-250M-84-226L84-236M0-250L-150-80M0-250L160-80', stroked(color, 4)),
        path('M-78-226L78-235L70-150L50-176L36-120L10-160L-14-128L-34-170L-66-136Z', { fill: color, opacity: 0.75 }),
        repeat(7, (i) =>
            circle(-84 + i * 30, -40, 13, { fill: i % 2 ? '#6A5468' : '#6C8CA4', stroke: color, strokeWidth: 3 }),
        ),
    );

const icicles = (flip) =>
    place(
        { x: flip ? width : 0, flip },
        path(
            'M0 0H620L560 40L545 130L520 56L470 80L452 230L424 100L370 130L345 330L318 170L270 260L250 520L300 760L400 900L520 1080H0Z',
            {
                fill: linear(
                    [
                        [0.3, NIGHT],
                        [1, '#142848'],
                    ],
                    { x2: 1, y2: 0 },
                ),
            },
        ),
        path(
            'M545 130L556 44M452 230L468 84M345 330L368 134M250 520L268 264M250 520L300 760L400 900',
            stroked('#8CC8E4', 2.5, 0.45),
        ),
    );

const roots = backdrop(
    sky({ width, height, horizon, colors: ['#0C0C2A', '#232C62', '#5A78B0', '#C4E0EC'] }),
    stars({ seed: 2, width, height: 420, count: 260 }),
    aurora({ seed: 9, width, y: 40, depth: 240, colors: ['#9070F0', '#48B8D8'] }),
    haze({ x: middle, y: 400, radius: 760, radiusY: 460, color: '#D8F4FF', opacity: 0.75 }),
    rays({ x: middle, y: 420, radius: 1000, count: 26, opacity: 0.1 }),
    peaks(
        [
            [300, 300, 300],
            [640, 410, 220],
            [2260, 280, 320],
            [1900, 420, 230],
        ],
        '#2C3C78',
        '#A4C0E8',
        '#84A4D0',
    ),
    mist(540, '#D0E8F4', 0.45),
    worldTree('#2A3C68'),
    stars({ seed: 5, x: 620, width: 1280, height: 300, count: 130, color: '#FFE9A8', size: 2.8 }),
    mist(590, '#D0E8F4', 0.45, 130),
    ground(['#8CB0D0', '#3A5488', '#182448', '#0A1026'], '#E0F8FF'),
    ellipse(middle, 690, 46, 80, {
        fill: linear([
            [0, '#E8FFF8', 0.35],
            [1, '#E8FFF8', 0],
        ]),
    }),
    longship(560, 628, '#22345A'),
    cracks(34, ['#D8F4FF', 1.6, 0.5]),
    drifts('#E0F8FF', 0.2),
    icicles(false),
    icicles(true),
);

export default { stage_aurora_pass: pass, stage_world_tree: roots };
