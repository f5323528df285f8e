import {
    GOLD,
    INK,
    arm,
    at,
    band,
    face,
    facet,
    gem,
    glow,
    leg,
    line,
    part,
    repeat,
    shaft,
    shape,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { rim } from './shared.mjs';

const clay = '#C09A64';
const LAPIS = '#2E58A8';
const WARD = '#70E0FF';
const pillar = { colour: clay, cuff: LAPIS, cover: weave('stone', INK, 0.45), foot: 'bare' };

export const sentinel = {
    id: 402,
    names: ['巴别守卫', 'Tower Sentinel'],
    rim,
    motion: 'brute',
    scale: 1.06,
    light: WARD,
    skeletal: true,
    parts: [
        leg('offLeg', '22,160,52 52,94,42 50,26,36', pillar),
        leg('leg', '-24,160,54 -38,92,44 -60,26,37', pillar),
        part(
            'trunk',
            [0, 170],
            facet(
                '-46,180 46,180 66,92 -66,92',
                clay,
                weave('meander', INK, 0.3, 1.2),
                band('-66,102 66,102', LAPIS, 14),
                band('-58,136 58,136', GOLD, 5),
            ),
            facet(
                '-42,176 -72,280 -48,306 50,306 72,280 44,176',
                clay,
                line('-60,250 66,250|-52,222 58,222|-46,198 50,198|-20,250 -20,222|30,222 30,198|-8,198 -8,178'),
                band('-64,292 0,278 66,292', LAPIS, 16),
            ),
            tube('-46,180,18 46,180,18', GOLD),
            at(
                [16, 242],
                glow(0, 0, 54, WARD, 0.6),
                [45, 0].map((turn) =>
                    at(
                        [0, 0, turn, turn ? 0.75 : 1],
                        facet('0,30 7,7 30,0 7,-7 0,-30 -7,-7 -30,0 -7,7', ['#FFFFFF', WARD]),
                    ),
                ),
            ),
        ),
        part(
            'head<trunk',
            [12, 304],
            at(
                [12, 300],
                facet('-34,60 -44,0 -10,-4 0,60', '#24407C', weave('scales', GOLD, 0.6, 0.7)),
                face(clay, WARD),
                facet(
                    '-6,28 10,20 40,22 42,-36 2,-36',
                    '#24407C',
                    weave('scales', GOLD, 0.8, 0.7),
                    band('0,-28 44,-28', GOLD, 4),
                    line('14,13 34,13', INK, 4, 1),
                ),
                [
                    [34, 54],
                    [26, 74],
                    [17, 94],
                ].map(([half, y]) =>
                    facet(
                        `${6 - half},${y} ${6 + half},${y} ${4 + half},${y + 20} ${8 - half},${y + 20}`,
                        GOLD,
                        [-0.5, 0, 0.5].map((t) =>
                            line(`${6 + half * t},${y + 2} ${6 + half * t},${y + 14}`, INK, 5, 1),
                        ),
                    ),
                ),
            ),
        ),
        arm('far', '56,276,42 86,224,34 106,196,28', {
            ...pillar,
            holdsOver: true,
            holds: at(
                [14, -10],
                shape(
                    '-38,-92! -38,70 0,100 38,70 38,-92!',
                    LAPIS,
                    band('-31,-86! -31,66 0,91 31,66 31,-86! -31,-86', GOLD, 4),
                    repeat(5, (i) =>
                        vein(
                            `-16,${50 - i * 28} ${i % 2 ? 2 : 16},${50 - i * 28}|${i % 2 ? 12 : -6},${58 - i * 28} ${i % 2 ? 12 : -6},${40 - i * 28}`,
                            WARD,
                            2.6,
                        ),
                    ),
                ),
            ),
        }),
        arm('near', '-54,274,48 -90,216,38 -58,170,30', {
            ...pillar,
            upperMarks: facet('-92,262 -84,300 -40,310 -24,270', GOLD, band('-92,272 -24,280', LAPIS, 7)),
            holds: at(
                [0, 0, -24],
                shaft(-40, 170, '#8A5A22', 12),
                facet(
                    '140,16 156,34 190,34 208,0 190,-34 156,-34 140,-16',
                    GOLD,
                    line('144,12 200,12|144,-12 200,-12'),
                ),
                gem(174, 0, 7, WARD),
            ),
        }),
    ],
};
