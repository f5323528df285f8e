import {
    circle,
    clouds,
    cypress,
    dial,
    ellipse,
    glow,
    group,
    haze,
    linear,
    path,
    place,
    random,
    rays,
    rect,
    repeat,
    scatter,
    sky,
    stars,
    stroked,
    sun,
} from '#art';
import {
    backdrop,
    bough,
    column,
    cracks,
    ground,
    height,
    horizon,
    middle,
    mist,
    paving,
    peaks,
    range,
    stones,
    width,
} from './scenery.mjs';

const SHADE = '#1C0C1A';

const temple = (x, y, scale, color) =>
    place(
        { x, y, scale, fill: color },
        path('M-130 8V-4H-122V-12H122V-4H130V8ZM-116-88V-104H-124L0-142L124-104H116V-88Z'),
        repeat(8, (i) => rect(-110 + i * 29.6, -90, 13, 80)),
    );

const trireme = (x, y, scale, color) =>
    place(
        { x, y, scale },
        path('M-60-30Q-58-8-30-8H44L52-24L54-4L66 2H-34Q-68-2-60-30ZM-26-62H28Q36-40 26-18H-28Q-18-40-26-62Z', {
            fill: color,
        }),
        path('M0-8V-70', stroked(color, 2)),
    );

function olive(x, y, lean) {
    const r = random(x);
    const leaves = scatter({ seed: x, count: 900, x: -1, y: -1, width: 2, height: 2 }, (u, v, roll) =>
        u * u + v * v > 1
            ? ''
            : place(
                  { x: x + lean * 9 + u * 360, y: y - 790 + v * 190 + 40 * Math.sin(u * 7), rotate: roll(0, 180) },
                  ellipse(0, 0, 24, 7, { fill: roll() < 0.15 ? '#4A2A30' : SHADE }),
              ),
    );
    return (
        path(
            `M${x - 110} ${y}Q${x - 10} ${y - 120} ${x - 44} ${y - 420}H${x + 30}Q${x + 20} ${y - 120} ${x + 120} ${y}Z`,
            { fill: SHADE },
        ) +
        [-24, 22].map((turn) => bough(r, x - 6, y - 400, lean + turn, 190, 46, 4, SHADE)).join('') +
        leaves
    );
}

const SEA = 500;
const shore = backdrop(
    sky({ width, height, horizon: SEA, realm: 'greece' }),
    stars({ seed: 3, width, height: 150, count: 70, color: '#FFE8C8' }),
    rays({ x: middle, y: 410, radius: 1100, count: 28, color: '#FFE8B0', opacity: 0.13 }),
    sun({ x: middle, y: 410, radius: 128, color: '#FFF0C4' }),
    clouds({ seed: 3, width, y: 120, depth: 280, color: '#F8B888', count: 16, opacity: 0.5 }),
    path(`M640 ${SEA}q90-50 170-34t200 34ZM1480 ${SEA}q80-30 130-52t170 52Z`, { fill: '#C87868' }),
    rect(0, SEA, width, 130, { fill: linear(['#E8A878', '#9A4C60']) }),
    scatter({ seed: 4, count: 260, x: -1, y: 0, width: 2, height: 1 }, (u, v, r) =>
        ellipse(middle + u ** 3 * 1100, SEA + 3 + v * 108, r(10, 46), 1.5, {
            fill: '#FFF0C4',
            opacity: 0.9 - 0.75 * Math.abs(u),
        }),
    ),
    trireme(1080, 532, 0.7, '#7C3C50'),
    trireme(1470, 516, 0.4, '#9A5058'),
    path(
        'M1700 620L1790 520L1840 500L1872 410L1930 384H2300L2520 330V620ZM0 380L240 400L430 452L520 470L580 550L700 620H0Z',
        { fill: linear(['#7C3850', '#A85C60']) },
    ),
    temple(2040, 380, 0.95, '#6C3048'),
    [
        [400, 450, 150],
        [446, 462, 110],
        [330, 430, 120],
        [2210, 388, 140],
        [1896, 402, 84],
    ].map(([x, y, tall]) => cypress({ x, y, height: tall, color: '#5E2A44' })),
    mist(590, '#F2C078', 0.35, 120),
    ground(['#C88870', '#74384C', '#34162C', '#180A18'], '#FFE0A8'),
    paving('#2A1024', 0.3),
    cracks(10, ['#2A1024', 2, 0.6]),
    stones(20, '#3A1830', '#E8A880'),
    [
        [520, 650, 330, false],
        [640, 636, 130, true],
        [2010, 648, 210, true],
    ].map(([x, y, tall, broken]) =>
        column({ x, y, height: tall, girth: 52, color: '#54243C', lit: '#E0A080', broken }),
    ),
    olive(170, 1010, 12),
    cypress({ x: 2260, y: 960, height: 860, color: SHADE }),
    cypress({ x: 2440, y: 1060, height: 1080, color: SHADE }),
);

/** A bank of round clouds, lit from above. */
const cloudBank = (seed, y, size, lit, shade) =>
    group(
        {
            fill: linear([
                [0, lit],
                [0.5, shade],
            ]),
        },
        scatter({ seed, count: Math.round(5200 / size), y, width, height: size * 0.9 }, (x, at, r) =>
            ellipse(x, at, size * r(0.8, 2), size * r(0.4, 0.7)),
        ),
    );

const brazier = (x) =>
    place(
        { x, y: 650 },
        haze({ x: 0, y: -150, radius: 170, color: '#FFB050', opacity: 0.6 }),
        path('M-26-122Q-40-160-12-190Q-10-168 2-164Q0-196 16-216Q16-184 30-160Q36-138 26-122Z', {
            fill: linear(['#F0822C', '#FFF0B0']),
            filter: glow('#FFB050', 8, 1),
        }),
        path('M-46-126H46Q40-92 0-90T-46-126Z', { fill: '#2C1630' }),
        path('M-22-96Q-10-40-34 0M22-96Q10-40 34 0M0-92V0', stroked('#2C1630', 6)),
    );

const olympus = backdrop(
    sky({ width, height, horizon, colors: ['#1A1038', '#4A2458', '#B05C74', '#F8D094'] }),
    stars({ seed: 6, width, height: 340, count: 280, color: '#FFE8C8' }),
    haze({ x: middle, y: 250, radius: 620, color: '#FFE0A0', opacity: 0.7 }),
    [190, 300, 470].map((radius, i) =>
        dial({ x: middle, y: 250, radius, count: 60 + i * 30, line: 2, opacity: 0.5 - i * 0.12 }),
    ),
    repeat(5, (i) =>
        place(
            { x: middle, y: 250, rotate: 200 + i * 37 },
            circle([300, 470][i % 2], 0, 9 + (i % 3) * 5, { fill: '#FBE9B0' }),
        ),
    ),
    range('far', 470, 90, 0.9, '#9A5878', '#E0A088'),
    peaks(
        [
            [960, 400, 260],
            [1580, 390, 280],
        ],
        '#7C4470',
        '#E8A898',
        '#D89488',
    ),
    path('M960 620L1090 440L1120 420L1160 310H1360L1396 410L1440 450L1570 620Z', {
        fill: linear(['#5E3260', '#C4848A']),
    }),
    repeat(22, (i, t) =>
        rect(middle - 20 - t * 56, 314 + i * 12.5, 40 + t * 112, 7, { fill: '#FFE0B0', opacity: 0.75 }),
    ),
    rect(middle - 80, 240, 160, 64, { fill: '#FFF4D0', filter: glow('#FFF0C4', 20, 1) }),
    temple(middle, 304, 0.78, '#542C5A'),
    cloudBank(1, 530, 44, '#FFE0B0', '#DC9890'),
    mist(560, '#F8D094', 0.4),
    cloudBank(2, 584, 56, '#F8CCA4', '#B8748A'),
    ground(['#B88490', '#5E3860', '#2A1638', '#140A1E'], '#FFE8C0', horizon + 8),
    paving('#FBE9B0', 0.14, horizon + 16),
    [
        [790, 70],
        [730, 60],
    ].map(([radius, depth]) => ellipse(middle, 694, radius, depth, stroked('#FBE9B0', 2.5, 0.3))),
    brazier(600),
    brazier(1920),
    [
        [470, 690, 560, 72, '#46244C'],
        [290, 860, 800, 112, '#28142E'],
        [60, 1080, 1090, 160, '#160A1C'],
    ].flatMap(([x, y, tall, girth, color]) =>
        [x, width - x].map((at) =>
            column({
                x: at,
                y,
                height: tall,
                girth,
                color,
                lit: girth < 100 ? '#D89488' : '#6A3854',
                broken: at === width - 470,
            }),
        ),
    ),
);

export default { stage_wine_shore: shore, stage_olympus: olympus };
