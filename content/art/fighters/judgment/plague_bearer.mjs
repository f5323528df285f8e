import {
    BONE,
    GOLD,
    INK,
    IRON,
    arm,
    at,
    band,
    chain,
    disc,
    dot,
    facet,
    flat,
    glow,
    leg,
    line,
    oval,
    part,
    repeat,
    scatter,
    shape,
    skull,
    tube,
} from '../kit/index.mjs';
import { BILE, rim } from './shared.mjs';

const waxed = '#44483C';
const fumes = (x, y, count) =>
    repeat(count, (i) => glow(x - i * 13 + 30 * scatter(i), y + i * 17, 26 + i * 4, BILE, 0.34));

export const plague_bearer = {
    id: 303,
    names: ['携疫者', 'Plague Bearer'],
    rim,
    motion: 'caster',
    light: BILE,
    skeletal: true,
    parts: [
        part(
            'cloak<trunk',
            [-30, 250],
            fumes(-86, 336, 4),
            shape(
                '-50,190 -110,186 -134,250 -108,304 -104,326! -60,330! -56,306 -30,270',
                '#8A6444',
                band('-136,236 -30,246', IRON, 7),
                flat('-104,328 -60,330 -64,296! -74,310 -84,272! -94,306', BILE),
                at([-92, 192, 0, 0.48], skull(BILE).slice(1, 2)),
            ),
            oval(-82, 328, 27, 7, [BILE, '#5A8A28']),
        ),
        arm('far', '28,262,26 66,232,20 110,252,15', {
            colour: waxed,
            skin: '#8A7458',
            holdsOver: true,
            holds: [
                fumes(14, -96, 3),
                chain([6, -4], [8, -70], 9, 0, IRON, 4.5),
                disc(
                    8,
                    -96,
                    24,
                    '#A8884C',
                    [-12, 0, 12].map((x) => dot(8 + x, -88, 4, BILE)),
                    band('-18,-100 34,-100', IRON, 5),
                ),
                shape('0,-118! 16,-118! 8,-134!', '#A8884C'),
            ],
        }),
        leg('offLeg', '12,150,30 34,90,24 40,22,19', { colour: '#2A2428' }),
        leg('leg', '-12,150,30 -20,90,24 -42,22,19', { colour: '#2A2428' }),
        part(
            'skirt<trunk',
            [0, 180],
            shape(
                '-40,190 36,190 54,120 64,56~ -4,42~ -80,52 -58,120',
                [waxed, '#22261E'],
                line('14,180 20,110 24,50|-20,160 -34,100 -44,54'),
                facet('-46,120 -20,124 -18,96 -48,92', '#6A5A40'),
            ),
        ),
        part(
            'trunk',
            [0, 182],
            shape(
                '-38,176 -50,240 -28,288 22,288 44,250 36,176',
                waxed,
                [206, 226].map((y) => dot(20, y, 3, GOLD)),
            ),
            tube('-38,184,13 38,182,13', '#5E3D2E'),
            [
                [-6, BILE],
                [14, '#D0583E'],
                [32, BILE],
            ].map(([x, colour]) => tube(`${x},176,5 ${x},166,7 ${x},154,14`, colour)),
            shape(
                '-58,244! -38,292 20,298 52,256! 24,242 -14,234',
                '#2E3028',
                band('-58,249 -14,240 24,247 52,260', '#8A7458', 3),
            ),
        ),
        part(
            'head<trunk',
            [14, 290],
            at(
                [16, 286, -8],
                shape('-28,0 -30,50 0,70 32,56 34,10 10,-6', '#2A2428'),
                shape(
                    '0,50 30,54 66,36 98,4 108,-24! 72,0 30,10 4,18',
                    BONE,
                    line('24,26 66,16 102,-14'),
                    line('44,46 40,12|60,38 56,8', INK, 1.6, 0.4),
                ),
                disc(16, 38, 12, '#A8884C', dot(16, 38, 8, BILE), dot(19, 41, 3, '#FFFFFF')),
                glow(16, 38, 32, BILE),
                shape('-26,60! -22,100! 26,104! 32,62!', '#2E3028', band('-28,70 34,72', '#7A3428', 8)),
                shape('-64,52! -20,66 30,68 72,60! 30,54 -20,52', '#2E3028'),
            ),
        ),
        arm('near', '-26,258,28 -46,210,22 -6,192,16', {
            colour: waxed,
            skin: '#8A7458',
            hand: 'claw',
            cuff: '#8A7458',
        }),
    ],
};
