import {
    circle,
    clouds,
    ellipse,
    glow,
    group,
    grove,
    haze,
    linear,
    path,
    place,
    random,
    rays,
    rect,
    repeat,
    ruin,
    scatter,
    sky,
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
    paving,
    peaks,
    range,
    stones,
    width,
} from './scenery.mjs';

const SOOT = '#0E0608';

const tower = (x, y, color) =>
    place(
        { x, y },
        repeat(8, (tier) => {
            const [half, level] = [210 - tier * 23, -tier * 46];
            const crown =
                tier < 7 ? `L${half - 8} ${level - 56}` : `l20-22l14 18l16-34l12 30L${half - 8} ${level - 30}`;
            return (
                path(`M${-half} ${level + 14}L${8 - half} ${level - 42}${crown}L${half} ${level + 14}Z`, {
                    fill: linear(
                        [
                            [0, '#7A2A20'],
                            [0.12, color],
                            [1, color],
                        ],
                        { x2: 1, y2: 0 },
                    ),
                }) +
                repeat(Math.round(half / 15), (i, t) =>
                    path(`M${(half - 26) * (2 * t - 1) - 5} ${level - 8 - t * 12}v-16q5-9 10 0v16Z`, {
                        fill: (i * 7 + tier * 3) % 5 ? '#24090E' : '#FFB060',
                    }),
                )
            );
        }),
    );

const blaze = (x, y, radius) =>
    haze({ x, y, radius, radiusY: radius * 0.7, color: '#FFA040', opacity: 0.7 }) +
    repeat(7, (i) =>
        haze({ x: x + i * i * 5, y: y - 50 - i * 52, radius: 44 + i * 16, color: '#1E0A0E', opacity: 0.32 }),
    );

const arcade = (flip) =>
    place(
        { x: flip ? width : 0, flip },
        path(
            'M0 0H470L500 50L452 74L470 120Q372 170 366 330V850L420 880L450 960L580 1080H0ZM110 760H250V340Q246 230 180 180Q114 230 110 340Z',
            { fill: SOOT, fillRule: 'evenodd' },
        ),
        path('M470 120Q372 170 366 330V850', stroked('#E8642C', 3, 0.45)),
    );

const city = backdrop(
    sky({ width, height, horizon, colors: ['#14080C', '#4A1218', '#B03C20', '#F8A050'] }),
    rays({ x: 1130, y: 220, radius: 1100, count: 22, color: '#FF9040', opacity: 0.12 }),
    sun({ x: 1130, y: 220, radius: 104, color: '#FFB060', fill: '#0E0608' }),
    clouds({ seed: 8, width, y: 60, depth: 330, color: '#2A0C12', count: 16, opacity: 0.6 }),
    range('far', 500, 70, 0.8, '#A03C24', '#E07838'),
    grove({ seed: 1, width, line: () => 560, count: 90, height: 120, color: '#A84428', draw: ruin }),
    mist(545, '#F8A050', 0.45),
    tower(1370, 590, '#481618'),
    [
        [640, 580, 150],
        [1020, 596, 110],
        [1880, 580, 170],
    ].map((fire) => blaze(...fire)),
    [0, 1850].map((x) =>
        grove({ seed: x, x, width: 680, line: () => 606, count: 20, height: 250, color: '#561A18', draw: ruin }),
    ),
    grove({ seed: 7, x: 700, width: 1100, line: () => 612, count: 24, height: 80, color: '#6E241C', draw: ruin }),
    mist(604, '#F08840', 0.4, 110),
    ground(['#9A4830', '#4A1C1C', '#200C10', '#0E0608'], '#FFB060'),
    paving('#14080C', 0.3),
    cracks(16, ['#E8642C', 7, 0.2], ['#FFB060', 1.8, 0.9]),
    stones(60, '#1C0A0E', '#C8582C'),
    arcade(false),
    arcade(true),
);

const fallingStar = (x, y, size) =>
    place(
        { x, y, rotate: -58, scale: size },
        path('M0-4L300 0L0 4Z', {
            fill: linear(
                [
                    [0, '#FFE8B0', 0.9],
                    [1, '#E8642C', 0],
                ],
                { x2: 1, y2: 0 },
            ),
        }),
        circle(0, 0, 5, { fill: '#FFF8E0', filter: glow('#FFB060', 6, 1) }),
    );

const graveSword = (x, y, scale, rotate, color) =>
    place(
        { x, y, scale, rotate, fill: color },
        path('M-13 10L-16-210H-58L-66-230H-8V-286H8V-230H66L58-210H16L13 10Z'),
        circle(0, -294, 13),
        path('M14-206L12 0', stroked('#FFC880', 2, 0.4)),
    );

const greatChain = (x, y, rotate, color) =>
    place(
        { x, y, rotate },
        repeat(26, (i) =>
            i % 2
                ? rect(i * 38 - 26, -4, 52, 8, { fill: color, rx: 4 })
                : ellipse(i * 38, 0, 25, 13, stroked(color, 7)),
        ),
    );

const gate = place(
    { x: middle, y: horizon },
    haze({ x: 0, y: -130, radius: 560, radiusY: 460, color: '#FFC070', opacity: 0.8 }),
    path('M-110 0V-210Q-104-320 0-390Q104-320 110-210V0Z', { fill: linear(['#E8642C', '#FFD890', '#FFF8E0']) }),
    path(
        'M-230 6L-196-60L-190-250L-226-372L-160-318L-150-452L-96-388L0-520L96-388L150-452L160-318L226-372L190-250L196-60L230 6H110V-210Q104-320 0-390Q-104-320-110-210V6Z',
        { fill: linear(['#24121E', '#6A3834']) },
    ),
    repeat(7, (i) =>
        place(
            { y: -250, rotate: (i - 3) * 31 },
            circle(0, -146 - 30 * Math.cos((i - 3) * 0.9), 9, { fill: '#FF7A3C', filter: glow('#FF7A3C', 6, 1) }),
        ),
    ),
);

const pit = backdrop(
    sky({ width, height, horizon, colors: ['#0C0812', '#2C1C2C', '#74504C', '#D8B080'] }),
    stars({ seed: 9, width, height: 300, count: 110, color: '#FFD8B0' }),
    scatter({ seed: 12, count: 14, y: 80, width, height: 330 }, (x, y, r) => fallingStar(x, y, r(0.4, 1.2))),
    peaks(
        [
            [200, 200, 240],
            [480, 330, 200],
            [760, 420, 180],
            [2330, 180, 260],
            [2040, 320, 200],
            [1770, 430, 170],
        ],
        '#4A3440',
        '#A07460',
        '#B08C70',
    ),
    mist(530, '#D8B080', 0.45),
    range('near', 570, 36, 1, '#6A4844', '#94705C', '#FFD8A0', 200),
    greatChain(1420, 330, -24, '#2A1822'),
    greatChain(1100, 330, 204, '#2A1822'),
    gate,
    scatter({ seed: 3, count: 30, y: 596, width, height: 18 }, (x, y, r) =>
        Math.abs(x - middle) < 260 ? '' : graveSword(x, y, r(0.14, 0.34), r(-18, 18), '#54383A'),
    ),
    mist(604, '#E0B080', 0.4, 110),
    ground(['#8A6858', '#40282E', '#1C1018', '#0C080E'], '#FFD090'),
    path(`M${middle - 110} ${horizon + 4}h220L${middle + 520} ${height}H${middle - 520}Z`, {
        fill: linear([
            [0, '#FFD890', 0.5],
            [0.8, '#E8642C', 0],
        ]),
    }),
    drifts('#D8B898', 0.18),
    cracks(24, ['#E8642C', 8, 0.22], ['#FFC070', 2, 1]),
    stones(36, '#160C12', '#A07460'),
    graveSword(500, 680, 1.25, -9, '#24141C'),
    graveSword(2040, 668, 0.95, 12, '#24141C'),
    group(
        {},
        bough(random('left'), 230, 1100, -12, 330, 70, 5, SOOT),
        bough(random('right'), 2300, 1100, 12, 340, 74, 5, SOOT),
    ),
);

export default { stage_burning_city: city, stage_abyss_gate: pit };
